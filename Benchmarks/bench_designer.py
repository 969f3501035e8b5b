"""The designer under a window system of its own: from its start, over one command, to its end."""

SESSION = """\
focus() { until xdotool search --onlyvisible --name "$1" windowfocus --sync; do sleep 0.02; done; }
"$1" "$2.yaml" &
focus "^$2.yaml - "
if [ "$3" = run ]; then
    xdotool key F9
    until [ -e done ]; do sleep 0.02; done
    focus "^$2.yaml - "
fi
xdotool key ctrl+q
wait $!
"""


def run(bench):
    (bench.folder / "session.sh").write_text(SESSION)

    def session(name, steps, command):
        bench.project(name, steps)
        return f"xvfb-run -a sh -e session.sh {bench.build}/bin/corbello-designer {name} {command}"

    def opening(count):
        steps = [{"type": "action.files.copy", "FileSpec": f"in/{n}.txt", "Target": "out"} for n in range(count)]
        return session(f"steps{count}", steps, "open")

    def logging(lines):
        step = {"type": "action.doscmd.execute", "Command": f"seq {lines}; touch done", "EnableLiveCapture": True}
        return session(f"lines{lines}", [step], "run")

    bench.linear("designer: open 5,000 steps", opening, 5_000)
    bench.linear("designer: show 100,000 log lines", logging, 100_000, before="rm -f done")
