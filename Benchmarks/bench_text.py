"""Text Find / Replace, the List Iterator and Sort Text List."""
import random

from harness import MIB

MEBIBYTES = 100
MATCHES = 140_000


def run(bench):
    replace(bench)
    iterate(bench)
    iterate_lines(bench)
    sort(bench)


FILLER = "the quick brown fox jumps over the lazy dog, and then runs far away again\n"


def write_matches(path, matches):
    """About 100 MB of text with that many matches."""
    block = FILLER * (MEBIBYTES * MIB // matches // len(FILLER)) + "Version=1.2.3\n"
    path.write_text(block * matches)


def replace(bench):
    write_matches(bench.folder / "big.txt", MATCHES)
    peak = 1.3 * (bench.folder / "big.txt").stat().st_size / MIB
    common = {"type": "action.text.findreplace", "SourcePath": "big.txt", "ReplacementMode": "trDestinationFile",
              "DestinationFile": "out.txt"}
    jobs = {
        "literal": ({"SearchString": "Version=1.2.3", "ReplacementText": "Version=2.0.0"},
                    r"s/Version=1\.2\.3/Version=2.0.0/g", 1.0),
        "regular-expression": ({"SearchString": r"Version=(\d+)\.\d+", "ReplacementText": "Version=$1.99",
                                "MatchRegExpr": True, "Substitute": True},
                               r"s/Version=([0-9]+)\.[0-9]+/Version=\1.99/g", 0.7),
    }
    for name, (settings, script, limit) in jobs.items():
        bench.compare(f"{name} replace in 100 MB, 140,000 matches", bench.project(name, [{**common, **settings}]),
                      f"sed -E '{script}' big.txt", limit, peer_name="`sed`", memory=round(peak),
                      before="rm -f out.txt", peer_output="out.txt")

    def replacing(matches):
        write_matches(bench.folder / f"matches{matches}.txt", matches)
        settings = {**common, **jobs["regular-expression"][0], "SourcePath": f"matches{matches}.txt"}
        return bench.project(f"matches{matches}", [settings])

    # The text stays the same size, so nothing but the matches can make the peak grow.
    bench.growth("regular-expression replace in 100 MB, 1,400,000 matches", replacing, (14_000, 1_400_000), "match", 2)


def iterate(bench):
    children = {
        "one trivial child": {"type": "action.randomnumber.generate", "Variable": "Last"},
        "a one-line script": {"type": "action.script.run", "scripts": {"OnExecute": "Variables.Last = Variables.Item"}},
    }
    for name, child in children.items():
        def looping(count):
            step = {"type": "action.list.iterator", "OxVariable": "Item", "steps": [child],
                    "ListOfItems": [f"item{index}" for index in range(count)]}
            return bench.project(f"list{count}", [step], variables={"Item": "", "Last": ""})

        bench.linear(f"100,000 list items with {name}", looping, 100_000)


def iterate_lines(bench):
    def looping(size):
        line = "x" * 999 + "\n"
        (bench.folder / f"lines{size}.txt").write_text(line * (size // len(line)))
        step = {"type": "action.textfile.iterator", "TextFileName": f"lines{size}.txt", "OxVariable": "Line",
                "steps": [{"type": "action.randomnumber.generate", "Variable": "Last"}]}
        return bench.project(f"lines{size}", [step], variables={"Line": "", "Last": ""})

    bench.growth("the lines of a file of 100 MiB", looping, (25 * MIB, 100 * MIB), "byte of the file", 1.5)


def sort(bench):
    generator = random.Random(1)
    (bench.folder / "lines.txt").write_text("".join(f"{generator.getrandbits(96):x}\n" for _ in range(1_000_000)))
    step = {"type": "action.textlist.sort", "UseFile": True, "FileName": "lines.txt", "OutVariable": "Sorted",
            "SortType": "stASCIICaseSensitive"}
    bench.compare("sort 1,000,000 lines, case-sensitive", bench.project("sort", [step], variables={"Sorted": ""}),
                  "env LC_ALL=C sort --parallel=1 lines.txt", 1.0, peer_name="`LC_ALL=C sort --parallel=1`")
