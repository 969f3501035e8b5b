"""Reading a large NUnit results file. The runner only touches the results file that it is given, which the step
takes for one that it wrote."""


def run(bench):
    (bench.folder / "home").mkdir(exist_ok=True)
    runner = bench.folder / "runner"
    runner.write_text('#!/bin/sh\nfor argument; do case $argument in /xml=*) touch "${argument#/xml=}" ;; esac; done\n')
    runner.chmod(0o755)
    (bench.folder / "home/options.ini").write_text(f"[NUnit]\nNUnitLocation={runner}\n")

    def reading(count):
        failure = "<failure><message>Expected 1</message><stack-trace>at Suite.Test()</stack-trace></failure>"
        cases = "".join(f'<test-case name="Suite.Test{index}" executed="True" success="{index % 10 != 0}" '
                        f'time="0.012">{"" if index % 10 else failure}</test-case>\n' for index in range(count))
        (bench.folder / f"results{count}.xml").write_text(f"<test-results><results>{cases}</results></test-results>")
        step = {"type": "action.nunit.execute", "ProjectFile": "all.nunit", "XMLOutputFile": f"results{count}.xml",
                "FailIfNoTests": True}
        return bench.project(f"nunit{count}", [step])

    bench.linear("100,000 NUnit test cases read", reading, 100_000)
