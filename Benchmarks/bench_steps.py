"""What the host spends on each step: loading, validating, running and logging."""

COUNT = 10_000


def run(bench):
    (bench.folder / "messages.cmake").write_text("".join(f'message("step {index}")\n' for index in range(COUNT)))
    step = {"type": "action.variables.logvalues", "VariablesToLog": ["Name"]}
    project = bench.project("steps", [step] * COUNT, variables={"Name": "value"})
    bench.compare("a project of 10,000 trivial steps", project, "cmake -P messages.cmake", 1.2, runs=11)

    def steps(count):
        return bench.project(f"steps{count}", [step] * count, variables={"Name": "value"})

    bench.growth("a project of 40,000 trivial steps", steps, (10_000, 40_000), "step", 410)
