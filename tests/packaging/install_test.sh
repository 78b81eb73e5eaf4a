#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed console from elsewhere.
set -euo pipefail
build="$1"
source_dir="$2"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null
for f in games/corvantis games/corvantis-cli share/corvantis/all.col share/corvantis/patf.txt \
         share/corvantis/corvantis-engine.ini \
         share/applications/org.corvantis.Corvantis.desktop \
         share/metainfo/org.corvantis.Corvantis.metainfo.xml share/man/man6/corvantis.6.gz \
         share/man/man6/corvantis-cli.6.gz share/doc/corvantis/copyright \
         share/doc/corvantis/changelog.gz \
         share/icons/hicolor/48x48/apps/org.corvantis.Corvantis.png \
         share/icons/hicolor/scalable/apps/org.corvantis.Corvantis.svg; do
    [[ -e "$root/usr/$f" ]] || { echo "missing after install: $f"; exit 1; }
done
# Every manual page is compressed, points only to installed pages and reads without a
# formatter's warning.
for page in "$root"/usr/share/man/man*/*; do
    [[ $page == *.gz ]] || { echo "$(basename "$page") is not compressed"; exit 1; }
    while read -r name section; do
        [[ -e "$root/usr/share/man/man$section/$name.$section.gz" ]] ||
            { echo "$(basename "$page") names $name($section), which is not installed"; exit 1; }
    done < <(zcat "$page" | sed -n '/^\.SH SEE ALSO/,$s/^\.BR \([^ ]*\) (\([0-9]\)).*/\1 \2/p' | sed 's/\\-/-/g')
    if command -v groff >/dev/null; then
        warnings=$(zcat "$page" | groff -man -ww -z 2>&1)
        [[ -z $warnings ]] || { echo "$(basename "$page"): $warnings"; exit 1; }
    fi
done
cd "$root"
line=$("$root/usr/games/corvantis-cli" state patf.txt)
[[ ${#line} -eq 129 ]] || { echo "unexpected state line: $line"; exit 1; }
# The engine entry for OpenTafl runs the installed console as its file names it, and the
# console answers as an engine.
ini="$root/usr/share/corvantis/corvantis-engine.ini"
program=$(sed -n 's/^filename=//p' "$ini")
[[ -x "$root/usr/games/$program" ]] || { echo "the engine entry names $program, which is not installed"; exit 1; }
arguments=$(sed -n 's/^arguments=//p' "$ini")
# shellcheck disable=SC2086
answer=$(printf 'goodbye\n' | timeout 10 "$root/usr/games/$program" $arguments)
[[ $answer == hello ]] || { echo "the installed engine answered: $answer"; exit 1; }
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/usr/share/applications/org.corvantis.Corvantis.desktop"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$root/usr/share/metainfo/org.corvantis.Corvantis.metainfo.xml" >/dev/null
fi
# The installed game writes its settings to the user's folder, never to its data folder.
before=$(ls "$root/usr/share/corvantis" | sort)
HOME="$root/home" XDG_CONFIG_HOME="" QT_QPA_PLATFORM=offscreen "$root/usr/games/corvantis" --quit-after-paint 2>/dev/null
[[ -f "$root/home/.config/corvantis/corvantis.cfg" ]] || { echo "no configuration in the user's folder"; exit 1; }
[[ "$(ls "$root/usr/share/corvantis" | sort)" == "$before" ]] || { echo "the data folder was written"; exit 1; }
# The window names the class its desktop entry expects (StartupWMClass), so that docks and task
# bars show it under the entry's name and icon. Checked on a real X server when there is one.
if command -v Xvfb >/dev/null && command -v xwininfo >/dev/null; then
    wanted=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/org.corvantis.Corvantis.desktop")
    [[ -n $wanted ]] || { echo "the desktop entry names no StartupWMClass"; exit 1; }
    # A server or game that fails to start on a loaded machine (a display number taken by
    # another server at the same moment) is tried again; a wrong class fails at once.
    class=
    for attempt in 1 2 3; do
        rm -f "$root/display"
        Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$root/display" 2>/dev/null &
        xvfb=$!
        for _ in $(seq 100); do [[ -s "$root/display" ]] && break; sleep 0.1; done
        display=:$(cat "$root/display")
        HOME="$root/home" XDG_CONFIG_HOME="" DISPLAY=$display QT_QPA_PLATFORM=xcb \
            "$root/usr/games/corvantis" 2>"$root/game.err" &
        game=$!
        for _ in $(seq 150); do
            class=$(DISPLAY=$display xwininfo -root -children 2>/dev/null |
                    sed -n 's/.*("[^"]*" "\([^"]*\)").*/\1/p' | head -n 1)
            [[ -n $class ]] && break
            kill -0 "$game" 2>/dev/null || break
            sleep 0.2
        done
        kill "$game" "$xvfb" 2>/dev/null || true
        wait "$game" "$xvfb" 2>/dev/null || true
        [[ -n $class ]] && break
        echo "attempt $attempt: no window on display '$display'; the game said:"
        cat "$root/game.err"
    done
    [[ $class == "$wanted" ]] || { echo "the window's class is '$class', its entry wants '$wanted'"; exit 1; }
fi
echo "installed console and game work"
