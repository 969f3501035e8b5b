"""Text Find / Replace, the List Iterator and Sort Text List."""
import random

from harness import MIB

MEBIBYTES = 100
MATCHES = 140_000


def run(bench):
    replace(bench)
    iterate(bench)
    sort(bench)


def replace(bench):
    filler = "the quick brown fox jumps over the lazy dog, and then runs far away again\n"
    block = filler * (MEBIBYTES * MIB // MATCHES // len(filler)) + "Version=1.2.3\n"
    (bench.folder / "big.txt").write_text(block * MATCHES)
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
                      f"sed -E '{script}' big.txt > out.txt", limit, peer_name="`sed`", memory=round(peak),
                      before="rm -f out.txt")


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


def sort(bench):
    generator = random.Random(1)
    (bench.folder / "lines.txt").write_text("".join(f"{generator.getrandbits(96):x}\n" for _ in range(1_000_000)))
    step = {"type": "action.textlist.sort", "UseFile": True, "FileName": "lines.txt", "OutVariable": "Sorted",
            "SortType": "stASCIICaseSensitive"}
    bench.compare("sort 1,000,000 lines, case-sensitive", bench.project("sort", [step], variables={"Sorted": ""}),
                  "env LC_ALL=C sort --parallel=1 lines.txt", 2, peer_name="`LC_ALL=C sort --parallel=1`")
