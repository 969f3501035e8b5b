"""The AssemblyInfo updater, and the reader of MSBuild's structured output."""

ASSEMBLY_INFO = "using System.Reflection;\n\n" + "".join(
    f'// What this attribute is for.\n[assembly: Assembly{name}("1.0.0.0")]\n'
    for name in ("Title", "Description", "Company", "Product", "Copyright", "Version", "FileVersion"))
TARGET = "|14|Target Build\n|10|Copying a file to the output folder\n|11|a.cs(1,1): warning CS0168: unused\n|16|\n"


def run(bench):
    def update(files):
        for index in range(files):
            folder = bench.folder / f"src{files}" / f"p{index}"
            folder.mkdir(parents=True)
            (folder / "AssemblyInfo.cs").write_text(ASSEMBLY_INFO)
        step = {"type": "action.assemblyinfo.update", "Selection": [f"src{files}/AssemblyInfo*.cs"], "Recurse": True,
                "Attributes": ["AssemblyCompany=Example", "AssemblyVersion=2.1.0.7"]}
        return bench.project(f"update{files}", [step])

    bench.linear("update 2,000 AssemblyInfo files", update, 2000)

    # An msbuild.exe that plays back the "project" that it is given.
    tool = bench.folder / "net" / "msbuild.exe"
    tool.parent.mkdir()
    tool.write_text('#!/bin/bash\nexec cat "${@: -1}"\n')
    tool.chmod(0o755)
    (bench.folder / "home").mkdir(exist_ok=True)
    (bench.folder / "home" / "host.ini").write_text(f"[DotNet v4.0]\nFrameworkFolder32={tool.parent}\n")

    def build(lines):
        (bench.folder / f"log{lines}").write_text(TARGET * (lines // TARGET.count("\n")))
        return bench.project(f"build{lines}", [{"type": "action.msbuild.execute", "BuildFile": f"log{lines}"}])

    bench.linear("read 500,000 lines of structured MSBuild output", build, 500_000)
