#!/bin/sh
# What a program costs in a real window, two builds side by side in one
# run: "before" is a commit (main by default), "after" is this tree as it
# stands, both Release builds of their own under build-porovnani/. Each
# program runs from a fresh copy of its folder in a window under Xvfb (no
# graphics card: the renderer draws in software, as on the virtual machines
# and thin clients of a training room), the two builds in turn, through
# three states:
#   settings - the settings panel open before Start, once the start-up
#              pictures have passed;
#   running  - after Start (Enter on the focused Start button) at speed 1:
#              the clock runs and the timetable's trains come and go as
#              they do without a signalman (the bench sets no routes);
#   paused   - after ESC.
# In each it prints the CPU time of the process over the measured seconds as
# a share of one core, the frames presented per second (counted by
# bench/pocitadlo_snimku.c, loaded before SDL) and the X server's share
# over the same seconds.
#
#   bench/porovnej_okno.sh [commit] [program ...]
#
# Programs: Dorvik telvo9 telvo3u telvo3n (all four by default). Honours
# CCACHE_DIR, JOBS (default 3), SEKUNDY (seconds measured per state,
# default 20), ROZLISENI (the virtual screen, default 1280x1024) and
# SDL_RENDER_DRIVER (passed on to both builds). Installs xvfb and xdotool
# when they are missing.
set -e
koren=$(cd "$(dirname "$0")/.." && pwd)
pred=${1:-main}
[ $# -gt 0 ] && shift
programy=${*:-Dorvik telvo9 telvo3u telvo3n}
jobs=${JOBS:-3}
sekundy=${SEKUNDY:-20}
rozliseni=${ROZLISENI:-1280x1024}
prac=$koren/build-porovnani

# What the measurement needs beyond the build's own dependencies.
chybi=""
for p in xvfb xdotool; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || chybi="$chybi $p"
done
if [ -n "$chybi" ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $chybi
fi

spoustec=""
if command -v ccache >/dev/null 2>&1; then
  spoustec="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"
fi

postav() {  # source folder, build folder
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DSIM_WERROR=ON -DSIM_TESTS=OFF -DSIM_BENCH=OFF $spoustec >/dev/null
  # shellcheck disable=SC2086
  cmake --build "$2" -j"$jobs" --target $programy >/dev/null
}

rm -rf "$prac/pred-zdroj"
mkdir -p "$prac/pred-zdroj"
git -C "$koren" archive "$pred" | tar -x -C "$prac/pred-zdroj"
postav "$prac/pred-zdroj" "$prac/pred"
postav "$koren" "$prac/po"
cc -shared -fPIC -O2 -o "$prac/pocitadlo_snimku.so" "$koren/bench/pocitadlo_snimku.c" -ldl

pracovni=$(mktemp -d)
# A display number nobody uses.
displej=90
while [ -e "/tmp/.X11-unix/X$displej" ] || [ -e "/tmp/.X$displej-lock" ]; do displej=$((displej + 1)); done
Xvfb ":$displej" -screen 0 "${rozliseni}x24" -nolisten tcp >"$pracovni/xvfb.log" 2>&1 &
xserver=$!
program_pid=""
uklid() {
  [ -n "$program_pid" ] && kill -9 "$program_pid" 2>/dev/null
  kill "$xserver" 2>/dev/null
  rm -rf "$pracovni"
}
trap uklid EXIT
trap 'exit 130' INT TERM
export DISPLAY=":$displej"
i=0
until xdotool getmouselocation >/dev/null 2>&1; do
  i=$((i + 1))
  [ "$i" -gt 100 ] && { echo "Xvfb did not start:" >&2; cat "$pracovni/xvfb.log" >&2; exit 1; }
  sleep 0.1
done

cas() {  # CPU ticks of a process, user and system, every thread
  awk '{print $14 + $15}' "/proc/$1/stat"
}
snimky() {
  od -An -t u8 -N 8 "$1" | tr -d ' '
}

# One state: CPU share of the program, frames per second, X server share.
zmer() {  # label, pid, counter file
  c0=$(cas "$2"); x0=$(cas "$xserver"); s0=$(snimky "$3"); t0=$(date +%s.%N)
  sleep "$sekundy"
  c1=$(cas "$2"); x1=$(cas "$xserver"); s1=$(snimky "$3"); t1=$(date +%s.%N)
  echo "$1 $c0 $c1 $x0 $x1 $s0 $s1 $t0 $t1" >>"$pracovni/vysledky"
}

# A key for the window; it takes the focus first (no window manager gives it).
stisk() {  # window, key
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  xdotool key "$2"
}

tiku=$(getconf CLK_TCK)
for program in $programy; do
  slozka=$(echo "$program" | tr 'A-Z' 'a-z')
  for sestaveni in pred po; do
    kopie="$pracovni/$program.$sestaveni"
    cp -r "$prac/$sestaveni/run/$slozka" "$kopie"
    pocitadlo="$pracovni/$program.$sestaveni.snimky"
    (cd "$kopie" && POCITADLO_SNIMKU="$pocitadlo" LD_PRELOAD="$prac/pocitadlo_snimku.so" \
      SIM_BACKEND=sdl SIM_SEED=1 exec "./$program" >"$kopie.log" 2>&1) &
    program_pid=$!
    okno=$(timeout 30 xdotool search --sync --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 1) || true
    if [ -z "$okno" ]; then
      echo "$program ($sestaveni): no window appeared" >&2
      cat "$kopie.log" >&2
      exit 1
    fi
    sleep 15
    zmer "$program $sestaveni settings" "$program_pid" "$pocitadlo"
    stisk "$okno" Return
    sleep 5
    nazev=$(xdotool getwindowname "$okno")
    zmer "$program $sestaveni running" "$program_pid" "$pocitadlo"
    echo "$program $sestaveni: the title went from \"$nazev\" to \"$(xdotool getwindowname "$okno")\"" \
      >>"$pracovni/nazvy"
    stisk "$okno" Escape
    sleep 2
    zmer "$program $sestaveni paused" "$program_pid" "$pocitadlo"
    kill -9 "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
  done
done

echo "CPU share of one core and frames presented per second, over $sekundy s per state;"
echo "before = $pred, after = this tree; the X server's share beside them; screen $rozliseni."
python3 - "$pracovni/vysledky" "$tiku" <<'PY'
import sys
radky = [r.split() for r in open(sys.argv[1])]
tiku = float(sys.argv[2])
hodnoty = {}
for program, sestaveni, stav, c0, c1, x0, x1, s0, s1, t0, t1 in radky:
    dt = float(t1) - float(t0)
    hodnoty[(program, stav, sestaveni)] = (
        100 * (float(c1) - float(c0)) / tiku / dt,
        (int(s1) - int(s0)) / dt,
        100 * (float(x1) - float(x0)) / tiku / dt)
programy = list(dict.fromkeys(r[0] for r in radky))
for program in programy:
    print(f"\n{program}")
    print(f"  {'state':10} {'CPU % before':>13} {'after':>7} {'frames/s before':>16} {'after':>7}"
          f" {'X % before':>11} {'after':>7}")
    for stav in ("settings", "running", "paused"):
        p, q = hodnoty[(program, stav, "pred")], hodnoty[(program, stav, "po")]
        print(f"  {stav:10} {p[0]:13.1f} {q[0]:7.1f} {p[1]:16.1f} {q[1]:7.1f} {p[2]:11.1f} {q[2]:7.1f}")
PY
echo
echo "The title over each running state (it follows the simulated clock once Start is pressed):"
cat "$pracovni/nazvy"
