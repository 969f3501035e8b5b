"""Spelling Check and File Dependency."""
import pathlib
import random


def run(bench):
    entries = pathlib.Path("/usr/share/hunspell/en_US.dic").read_text().splitlines()[1:]
    words = [entry.partition("/")[0] for entry in entries] + [f"qx{letter}" for letter in "abcdefgh"]
    generator = random.Random(1)
    with open(bench.folder / "text", "w") as text:
        while text.tell() < 10_000_000:
            print(*generator.choices(words, k=10), file=text)
    # The action looks each distinct word up once, and so does its peer.
    bench.shell("tr -s ' ' '\\n' < text | LC_ALL=C sort -u > distinct")
    step = {"type": "action.spellcheck", "SourceFile": "text", "FailIfUnknownWordsFound": False}
    bench.compare("spell-check 10 MB", bench.project("spell", [step]), "hunspell -d en_US -l distinct", 1, runs=3,
                  peer_name="`hunspell -d en_US -l` on its distinct words")

    bench.make_tree("src", files=100_000, folders=1000, size=0)
    bench.shell("touch stamp")
    step = {"type": "action.file.dependency", "FileNames": "src", "RecurseFolders": True,
            "MatchMode": "dmFileFolderNewest", "DateFileFolderPath": "stamp"}
    bench.compare("dependency check of 100,000 files", bench.project("newer", [step]), "find src -newer stamp", 1.0)
