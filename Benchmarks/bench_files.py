"""Deleting, checksums, sizes and the file iterator."""

def run(bench):
    bench.make_tree("small", files=20_000, folders=200, size=4096)
    step = {"type": "action.directory.delete", "FileOrDirectory": "doomed", "DeleteTree": True}
    bench.compare("delete a tree of 20,000 files", bench.project("delete", [step]), "rm -r doomed", 0.8, memory=100,
                  before="cp -r small doomed")

    bench.make_file("big", mebibytes=1024)
    step = {"type": "action.file.hash.md5", "FileName": "big"}
    bench.compare("MD5 of 1 GiB", bench.project("md5", [step]), "md5sum big", 1.25, memory=100)
    step = {"type": "action.file.crc", "FileName": "big"}
    bench.compare("CRC32 of 1 GiB", bench.project("crc", [step]), "7zz h -scrcCRC32 big", 0.5, memory=100)

    for files in (100_000, 25_000):
        bench.make_tree(f"tree{files}", files=files, folders=files // 100, size=1)
    step = {"type": "action.file.getsize", "FileName": "tree100000/"}
    bench.compare("size of a tree of 100,000 files", bench.project("size", [step]), "du -sb tree100000", 1.2, memory=100)

    def iterate(files):
        child = {"type": "action.file.exists", "FileOrDirectory": "$(File)"}
        loop = {"type": "action.file.iterator", "FileSpec": f"tree{files}/*.dat", "Recurse": True,
                "OxVariable": "File", "steps": [child]}
        return bench.project(f"iterate{files}", [loop], variables={"File": ""})

    bench.linear("iterate 100,000 files with one trivial child", iterate, 100_000, memory=100)
    bench.growth("iterate 100,000 files", iterate, (25_000, 100_000), "entry", 150)
