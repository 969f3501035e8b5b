"""Copy File(s)."""


def run(bench):
    bench.make_tree("in", files=20_000, folders=200, size=4096)
    step = {"type": "action.files.copy", "FileSpec": "in/*", "Target": "out", "Recurse": True, "Force": True}
    bench.compare("copy 20,000 files of 4 KiB, each logged", bench.project("tree", [step]), "cp -r in out", 1.1,
                  memory=100, before="rm -rf out")

    bench.make_file("big", mebibytes=1024)
    step = {"type": "action.files.copy", "FileSpec": "big", "Target": "out"}
    bench.compare("copy one file of 1 GiB", bench.project("big", [step]), "cp big out", 1.1, memory=100,
                  before="rm -rf out")
