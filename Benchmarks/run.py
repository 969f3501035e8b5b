"""Runs the benchmarks of this folder, or those named, and prints a table. Start it with ./ox bench."""
import importlib
import pathlib
import sys

import harness

HERE = pathlib.Path(__file__).parent


def main(build, *names):
    known = sorted(path.stem.removeprefix("bench_") for path in HERE.glob("bench_*.py"))
    for name in set(names) - set(known):
        sys.exit(f"unknown benchmark {name}; there are: {', '.join(known)}")
    harness.print_heading()
    for name in names or known:
        with harness.Bench(pathlib.Path(build).resolve()) as bench:
            importlib.import_module("bench_" + name).run(bench)


if __name__ == "__main__":
    main(*sys.argv[1:])
