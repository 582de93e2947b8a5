#!/usr/bin/env bash
# Start-up figures of the desktop application, against a bare WebKitGTK window measured in the same run:
#   - executable size (the interface's files included);
#   - time from process start to the page's first paint, median of 5 runs (after one warm-up run each);
#   - PSS of the program plus its web processes, 5 s after start, median of 5 runs.
# Goals: start within 1.15 × the bare window, PSS within 1.2 × the bare window, executable under 5 MB.
# Usage: bench/demarrage/mesurer.sh   (builds nothing: run scripts/construire.sh first)
set -euo pipefail
cd "$(dirname "$0")/../.."

APPLI=build/velmor-studio-cm
NUE=build/velmor-fenetre-nue
RUNS=${RUNS:-5}
for b in "$APPLI" "$NUE"; do
  [ -x "$b" ] || { echo "$b absent : lancez scripts/construire.sh" >&2; exit 1; }
done

racine=$(mktemp -d /tmp/velmor-bench-demarrage-XXXXXX)
xvfb_pid=""
nettoyer() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$racine"
}
trap nettoyer EXIT

# A private X server for the whole run.
Xvfb -displayfd 3 -screen 0 1400x1000x24 -nolisten tcp 3>"$racine/affichage" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [ -s "$racine/affichage" ] && break
  sleep 0.1
done
[ -s "$racine/affichage" ] || { echo "Xvfb ne démarre pas" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$racine/affichage")"

# A process and all its descendants (web, network processes), one PID a line.
arbre() {
  local pids=("$1") i=0 p
  while [ $i -lt ${#pids[@]} ]; do
    for p in $(ps -o pid= --ppid "${pids[$i]}" 2>/dev/null); do pids+=("$p"); done
    i=$((i + 1))
  done
  printf '%s\n' "${pids[@]}"
}

# Sum of the PSS (kB) of a process tree.
pss_arbre() {
  local total=0 p v
  for p in $(arbre "$1"); do
    v=$(awk '/^Pss:/ {print $2}' "/proc/$p/smaps_rollup" 2>/dev/null || true)
    total=$((total + ${v:-0}))
  done
  echo "$total"
}

# Ends a process tree and waits until every process of it is gone, so that the next run starts on a
# machine without leftovers (a web process still holding the storage of the previous run).
arreter_arbre() {
  local pids p vivant
  pids=$(arbre "$1")
  kill $pids 2>/dev/null || true
  wait "$1" 2>/dev/null || true
  for _ in $(seq 1 100); do
    vivant=0
    for p in $pids; do [ -e "/proc/$p" ] && vivant=1; done
    [ $vivant -eq 0 ] && return 0
    sleep 0.05
  done
  kill -9 $pids 2>/dev/null || true
}

# One run: prints "<ms to first paint> <PSS kB at 5 s>".
une_mesure() {
  local programme=$1 donnees=$2 sortie="$racine/sortie.txt" debut pid ligne fin=""
  : >"$sortie"
  debut=$(date +%s%N)
  HOME="$donnees" LOCALAPPDATA="$donnees/local" XDG_DATA_HOME="$donnees/local" XDG_CACHE_HOME="$donnees/cache" \
    XDG_CONFIG_HOME="$donnees/config" VELMOR_MESURE_DEMARRAGE=1 "$programme" >"$sortie" 2>/dev/null &
  pid=$!
  for _ in $(seq 1 300); do
    ligne=$(grep -m1 '^premier-affichage ' "$sortie" || true)
    if [ -n "$ligne" ]; then fin=${ligne#premier-affichage }; break; fi
    sleep 0.02
  done
  # PSS at 5 s after the start, whatever the first paint took.
  local reste=$(( (debut + 5000000000 - $(date +%s%N)) / 1000000 ))
  [ $reste -gt 0 ] && sleep "$(printf '%d.%03d' $((reste / 1000)) $((reste % 1000)))"
  local pss
  pss=$(pss_arbre "$pid")
  arreter_arbre "$pid"
  [ -n "$fin" ] || { echo "pas de premier affichage pour $programme" >&2; exit 1; }
  echo "$(( (fin - debut) / 1000000 )) $pss"
}

mediane() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : int((v[NR/2]+v[NR/2+1])/2)}'; }

declare -A temps pss
for nom in appli nue; do
  mkdir -p "$racine/$nom"
  temps[$nom]=""; pss[$nom]=""
done
# One warm-up run each (first start creates the web data folders), then alternate the two programs.
une_mesure "$APPLI" "$racine/appli" >/dev/null
une_mesure "$NUE" "$racine/nue" >/dev/null
for _ in $(seq 1 "$RUNS"); do
  for nom in appli nue; do
    programme=$APPLI; [ $nom = nue ] && programme=$NUE
    read -r t p < <(une_mesure "$programme" "$racine/$nom")
    temps[$nom]+="$t"$'\n'; pss[$nom]+="$p"$'\n'
  done
done

taille=$(stat -c %s "$APPLI")
t_appli=$(printf '%s' "${temps[appli]}" | mediane); t_nue=$(printf '%s' "${temps[nue]}" | mediane)
p_appli=$(printf '%s' "${pss[appli]}" | mediane); p_nue=$(printf '%s' "${pss[nue]}" | mediane)

echo "Exécutable ($APPLI) : $taille octets ($(awk -v t="$taille" 'BEGIN {printf "%.2f", t / 1048576}') Mio ; objectif < 5 Mo)"
echo "Premier affichage, médiane de $RUNS (ms) : application $t_appli ; fenêtre nue $t_nue ; rapport $(awk -v a="$t_appli" -v b="$t_nue" 'BEGIN {printf "%.2f", a / b}') (objectif ≤ 1,15)"
echo "  mesures application : $(printf '%s' "${temps[appli]}" | tr '\n' ' ')"
echo "  mesures fenêtre nue : $(printf '%s' "${temps[nue]}" | tr '\n' ' ')"
m_appli=$(printf '%s' "${temps[appli]}" | sort -n | head -1); m_nue=$(printf '%s' "${temps[nue]}" | sort -n | head -1)
echo "  meilleure mesure (moins sensible à la charge de la machine) : application $m_appli ; fenêtre nue $m_nue ; rapport $(awk -v a="$m_appli" -v b="$m_nue" 'BEGIN {printf "%.2f", a / b}')"
echo "Charge de la machine (1 min) : $(cut -d' ' -f1 /proc/loadavg) sur $(nproc) cœurs"
echo "PSS à 5 s, médiane de $RUNS (Mio) : application $(awk -v p="$p_appli" 'BEGIN {printf "%.1f", p / 1024}') ; fenêtre nue $(awk -v p="$p_nue" 'BEGIN {printf "%.1f", p / 1024}') ; rapport $(awk -v a="$p_appli" -v b="$p_nue" 'BEGIN {printf "%.2f", a / b}') (objectif ≤ 1,2)"
