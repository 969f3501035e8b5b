"""Reading a large NUnit results file. The runner is a program that does nothing."""


def run(bench):
    (bench.folder / "home").mkdir(exist_ok=True)
    (bench.folder / "home/options.ini").write_text("[NUnit]\nNUnitLocation=/bin/true\n")

    def reading(count):
        failure = "<failure><message>Expected 1</message><stack-trace>at Suite.Test()</stack-trace></failure>"
        cases = "".join(f'<test-case name="Suite.Test{index}" executed="True" success="{index % 10 != 0}" '
                        f'time="0.012">{"" if index % 10 else failure}</test-case>\n' for index in range(count))
        (bench.folder / f"results{count}.xml").write_text(f"<test-results><results>{cases}</results></test-results>")
        step = {"type": "action.nunit.execute", "ProjectFile": "all.nunit", "XMLOutputFile": f"results{count}.xml",
                "FailIfNoTests": True}
        return bench.project(f"nunit{count}", [step])

    bench.linear("100,000 NUnit test cases read", reading, 100_000)
