"""Starting up, and capturing a program's output."""


def run(bench):
    bench.shell("echo 'message(found)' > one.cmake")
    step = {"type": "action.file.exists", "FileOrDirectory": "one.cmake"}
    bench.compare("a project of one step", bench.project("one", [step]), "cmake -P one.cmake", 0.6, runs=31)

    def printing(lines):
        step = {"type": "action.process.execute", "ProgramName": "seq", "Params": f"-f line-%.0f {lines}"}
        return bench.project(f"print{lines}", [step])

    bench.linear("1,000,000 lines captured live", printing, 1_000_000, memory=150)
