"""Create ISO Image."""


def run(bench):
    def compare(job, folder, runs):
        step = {"type": "action.iso.create", "ISOFile": "out.iso",
                "FileListStr": [f'"FOLDER","","{folder}","*.*","YES","\\","NO"']}
        bench.compare(job, bench.project(folder, [step]), f"xorriso -as mkisofs -J -o out.iso {folder}", 1.5,
                      peer_name="`xorriso -as mkisofs -J`", memory=150, before="rm -f out.iso", runs=runs)

    bench.make_tree("small", files=20_000, folders=200, size=4096)
    compare("an image of 20,000 files of 4 KiB", "small", runs=5)

    bench.shell("mkdir big")
    bench.make_file("big/file", mebibytes=2048)
    compare("an image of one file of 2 GiB", "big", runs=3)
