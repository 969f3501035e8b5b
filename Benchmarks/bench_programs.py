"""Starting programs, which is what most steps of a build job do."""

COUNT = 500


def run(bench):
    (bench.folder / "Makefile").write_text("all:\n" + "\t/bin/true\n" * COUNT)
    step = {"type": "action.process.execute", "ProgramName": "/bin/true"}
    bench.compare("500 Execute Program steps of /bin/true", bench.project("programs", [step] * COUNT), "make -s", 1.0,
                  runs=11)
