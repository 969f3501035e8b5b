"""Times commands against a peer in the same run. A benchmark is a file bench_<name>.py with a function run(bench)."""
import contextlib
import json
import os
import pathlib
import shlex
import statistics
import subprocess
import sys
import tempfile
import time

MIB = 1024 * 1024


def print_heading():
    print("| job | time | CPU | peer | time | CPU | ratio | at most | peak MiB | at most | |\n"
          "|---|--:|--:|---|--:|--:|--:|--:|--:|--:|---|")


class Sample:
    """What one command took: seconds of the clock and of the processors (user and system), and peak MiB."""

    def __init__(self, seconds, cpu, peak):
        self.seconds, self.cpu, self.peak = seconds, cpu, peak


def median_sample(samples):
    return Sample(*(statistics.median(getattr(sample, field) for sample in samples)
                    for field in ("seconds", "cpu", "peak")))


class Bench:
    """A scratch folder, in which every command runs, with settings of its own."""

    def __init__(self, build):
        self.build = build
        self._scratch = tempfile.TemporaryDirectory(prefix="corbello-bench-")
        self.folder = pathlib.Path(self._scratch.name)
        self._environment = {**os.environ, "CORBELLO_HOME": str(self.folder / "home")}

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._scratch.cleanup()

    def project(self, name, steps, **sections):
        """Writes a project (JSON is YAML) and gives the command that runs it."""
        (self.folder / f"{name}.yaml").write_text(json.dumps({**sections, "steps": steps}, indent=1))
        return f"{self.build}/bin/corbello run {name}.yaml"

    def make_tree(self, name, files, folders, size):
        for index in range(files):
            folder = self.folder / name / f"d{index % folders}"
            folder.mkdir(parents=True, exist_ok=True)
            (folder / f"f{index}.dat").write_bytes(os.urandom(size))

    def make_file(self, name, mebibytes):
        with open(self.folder / name, "wb") as file:
            for _ in range(mebibytes):
                file.write(os.urandom(MIB))

    def shell(self, command):
        subprocess.run(command, shell=True, check=True, cwd=self.folder, env=self._environment)

    def compare(self, job, ours, peer, limit, *, peer_name=None, memory=None, before=None, runs=5, exit_codes=(0,),
                peer_output=None):
        """One row: the median times of two commands that take turns. `before` runs untimed ahead of each; the peer's
        standard output goes to the file `peer_output` when one is named."""
        samples = [[self._measure(command, before, exit_codes, output) for command, output in
                    ((ours, None), (peer, peer_output))] for _ in range(runs)]
        our, their = (median_sample([turn[side] for turn in samples]) for side in (0, 1))
        peak = max(turn[0].peak for turn in samples)
        ratio = our.seconds / their.seconds
        verdict = "ok" if ratio <= limit and (memory is None or peak <= memory) else "MISSED"
        print(f"| {job} | {our.seconds:.3f} s | {our.cpu:.2f} s | {peer_name or f'`{peer}`'} | {their.seconds:.3f} s "
              f"| {their.cpu:.2f} s | {ratio:.2f} | {limit} | {peak:.0f} | {memory or ''} | {verdict} |", flush=True)

    def linear(self, job, command_for, size, **options):
        """One row: the job at its size against the job at a quarter of it. Linear growth gives 4 at the most."""
        self.compare(job, command_for(size), command_for(size // 4), 5, peer_name="a quarter of it",
                     **{"runs": 3, **options})

    def growth(self, job, command_for, sizes, unit, limit, runs=3):
        """One row: what the peak memory gains for each further `unit` of input, in bytes, between two sizes."""
        small, large = sizes
        medians = [median_sample([self._measure(command_for(size), None, (0,)) for _ in range(runs)])
                   for size in sizes]
        gain = (medians[1].peak - medians[0].peak) * MIB / (large - small)
        verdict = "ok" if gain <= limit else "MISSED"
        print(f"| {job}: memory a further {unit} | {medians[1].seconds:.3f} s | {medians[1].cpu:.2f} s "
              f"| at {small:,}: {medians[0].peak:.0f} MiB | {medians[0].seconds:.3f} s | {medians[0].cpu:.2f} s "
              f"| {gain:.1f} B | {limit} B | {medians[1].peak:.0f} | | {verdict} |", flush=True)

    def _measure(self, command, before, exit_codes, output=None):
        if before:
            self.shell(before + " && sync")
        with (open(self.folder / "bench.log", "wb") as log,
              open(self.folder / output, "wb") if output else contextlib.nullcontext(log) as out):
            # Without a shell, whose start would count as the command's, the same for both sides of a row, so that a
            # short job would read closer to its peer than it is. The timing program stays: only a small process that
            # starts the command reports the command's own peak memory.
            timed = ["/usr/bin/time", "-f", "%M %U %S", "-o", "bench.peak", *shlex.split(command)]
            start = time.perf_counter()
            result = subprocess.run(timed, cwd=self.folder, env=self._environment, stdout=out, stderr=log)
            seconds = time.perf_counter() - start
        if result.returncode not in exit_codes:
            sys.exit(f"{command} failed:\n" + (self.folder / "bench.log").read_text(errors="replace")[-2000:])
        peak, user, system = (self.folder / "bench.peak").read_text().split("\n")[-2].split()
        return Sample(seconds, float(user) + float(system), int(peak) / 1024)
