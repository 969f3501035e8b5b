"""XCopy and Robocopy."""


def run(bench):
    bench.make_tree("in", files=20_000, folders=200, size=4096)
    folders = {"SourceDir": "in", "DestDir": "out"}
    copies = {"XCopy": {"type": "action.xcopy", "Source": "in", "Destination": "out", "XCopyMode": "mdRecursive"},
              "Robocopy": {"type": "action.robocopy.copy", **folders}}
    for name, step in copies.items():
        bench.compare(f"{name} 20,000 files of 4 KiB, each logged", bench.project(name, [step]), "cp -r in out", 1.2,
                      before="rm -rf out")

    bench.shell("rsync -a --delete in/ out")
    bench.compare("mirror 20,000 files with nothing to do",
                  bench.project("mirror", [{"type": "action.robocopy.mirror", **folders}]),
                  "rsync -a --delete in/ out", 1.5)
