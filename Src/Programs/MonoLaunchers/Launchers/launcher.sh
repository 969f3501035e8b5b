# What the launchers share. A launcher is a bash script under the Windows name of a tool, which takes that tool's
# command line and starts Mono's counterpart:
#
#     #!/bin/bash
#     . "${0%/*}/launcher.sh"
#     native_arguments "$@"
#     launch ilasm "${arguments[@]}"

set -u
launchers=$(cd "${BASH_SOURCE[0]%/*}" && pwd) || exit
declare -A drive_folders=()

# Most tools are started in their own folder, which here is no place for the user's files. Relative paths then
# start at the caller's folder, which is the project's.
if [[ . -ef $launchers ]]; then
    cd -P "/proc/$PPID/cwd" || exit 126
fi

# Like the shell, a launcher that does not get its tool started exits with 126, which no tool uses for a verdict.
fail() {
    echo "${0##*/}: $1" >&2
    exit 126
}

# Sets REPLY to the system's form of a path that may have "\" or a drive letter in it.
native_path() {
    REPLY=$1
    [[ ! -e $1 ]] || return 0
    REPLY=${1//\\//}
    [[ $REPLY == [A-Za-z]:/* ]] || return 0
    local drive=${REPLY:0:2}
    if [[ -z ${drive_folders[$drive]:-} ]]; then
        drive_folders[$drive]=$("$launchers/native-path" "$drive/") || exit 126
    fi
    REPLY=${drive_folders[$drive]%/}/${REPLY:3}
}

# The same for an argument: a path, or a list of them with "," or ";", perhaps after "@", "/switch:" or "/switch=".
native_argument() {
    REPLY=$1
    [[ $1 == *\\* || $1 == *[A-Za-z]:/* ]] && [[ ! -e $1 ]] || return 0
    local lead='^(@|[-/][A-Za-z0-9_]+[:=])?(.*)$' item='^([^,;]*)([,;])(.*)$'
    [[ $1 =~ $lead ]]
    local result=${BASH_REMATCH[1]} rest=${BASH_REMATCH[2]} separator
    while [[ $rest =~ $item ]]; do
        separator=${BASH_REMATCH[2]} rest=${BASH_REMATCH[3]}
        native_path "${BASH_REMATCH[1]}"
        result+=$REPLY$separator
    done
    native_path "$rest"
    REPLY=$result$REPLY
}

# Sets the array "arguments" to the native form of each argument.
native_arguments() {
    local argument
    arguments=()
    for argument; do
        native_argument "$argument"
        arguments+=("$REPLY")
    done
}

# Sets REPLY to the key file that stands for a key container. Mono's own containers are of no use: its "sn -i" stores
# nothing, and reading an empty one makes up a new key.
container_file() {
    local name=${1//%/%25}
    # Without HOME, "~" is the home folder of the user's passwd entry, as the runner takes it.
    REPLY=${CORBELLO_HOME:-${XDG_CONFIG_HOME:-~/.config}/corbello}/KeyContainers/${name//\//%2F}.snk
}

existing_container() {
    container_file "$1"
    [[ -f $REPLY ]] || fail "There is no key container $1."
}

# require PROGRAM [DEBIAN PACKAGE]
require() {
    command -v "$1" >/dev/null || fail "$1 is not on the PATH. It comes with the package ${2:-mono-devel}."
}

# launch PROGRAM [ARGUMENT]...: the launcher becomes that program of Mono's.
launch() {
    require "$1"
    exec "$@"
}
