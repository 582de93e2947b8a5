#!/usr/bin/env bash
# LAN server benchmark, all on 127.0.0.1:
#   1. 60 s of libFuzzer on the request reader (when clang can build it): executions and crashes;
#   2. wrk with "Connection: close" at 1, 16 and 64 connections against build/velmor-lan-runner for
#      GET /api/wifi/info, a static asset of the interface and GET /api/wifi/snapshot with 10,000 records,
#      beside nginx serving the same asset file: requests per second, latency percentiles, ratio to nginx.
# Installs wrk, nginx and clang with apt when missing. Needs the interface built (dist/, npm run build).
# Environment: BUILD_DIR (default build), DUREE (seconds per wrk run, default 10), DUREE_FUZZ (default 60).
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR="${BUILD_DIR:-build}"
DUREE="${DUREE:-10}"
DUREE_FUZZ="${DUREE_FUZZ:-60}"
PORT_RUNNER=47870
PORT_NGINX=47890

manquants=()
command -v wrk >/dev/null || manquants+=(wrk)
command -v nginx >/dev/null || [ -x /usr/sbin/nginx ] || manquants+=(nginx)
command -v clang++ >/dev/null || manquants+=(clang)
if [ ${#manquants[@]} -gt 0 ]; then
  sudo_=""
  [ "$(id -u)" -eq 0 ] || sudo_="sudo"
  echo "Installation des paquets Debian : ${manquants[*]}"
  $sudo_ apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi
NGINX=$(command -v nginx || echo /usr/sbin/nginx)

cmake -S . -B "$BUILD_DIR" >/dev/null
cibles=(velmor-lan-runner)
grep -q 'fuzz_requete_http' "$BUILD_DIR/Makefile" 2>/dev/null && cibles+=(fuzz_requete_http)
cmake --build "$BUILD_DIR" -j"$(nproc)" --target "${cibles[@]}" >/dev/null

travail=$(mktemp -d /tmp/velmor-bench-lan.XXXXXX)
pids=()
nettoyer() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$travail"
}
trap nettoyer EXIT

# ---------------------------------------------------------------- fuzzing
echo "== Fuzzing du lecteur de requêtes (${DUREE_FUZZ} s)"
if [ -x "$BUILD_DIR/fuzz-requete-http" ]; then
  mkdir -p "$travail/corpus" "$travail/crashs"
  printf 'GET /api/wifi/info HTTP/1.1\r\nHost: x\r\n\r\n' >"$travail/corpus/get"
  printf 'POST /api/wifi/mutate HTTP/1.1\r\nAuthorization: Bearer abc\r\nContent-Length: 12\r\n\r\n{"type":"x"}' >"$travail/corpus/post"
  printf 'OPTIONS * HTTP/1.1\r\ncontent-length: +5\r\ncontent-length: 99999999999999999999\r\n\r\nhello' >"$travail/corpus/options"
  "$BUILD_DIR/fuzz-requete-http" -max_total_time="$DUREE_FUZZ" -print_final_stats=1 -rss_limit_mb=2048 \
    -artifact_prefix="$travail/crashs/" "$travail/corpus" >"$travail/fuzz.log" 2>&1 || true
  executions=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$travail/fuzz.log" | grep -o '[0-9]*$' || echo "?")
  par_seconde=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$travail/fuzz.log" | grep -o '[0-9]*$' || echo "?")
  crashs=$(find "$travail/crashs" -type f | wc -l)
  echo "exécutions : $executions ($par_seconde/s), plantages : $crashs"
  [ "$crashs" -eq 0 ] || { tail -40 "$travail/fuzz.log"; cp -r "$travail/crashs" /tmp/velmor-crashs-lan; echo "Entrées fautives copiées dans /tmp/velmor-crashs-lan"; }
else
  echo "cible de fuzzing absente (clang avec libFuzzer introuvable à la configuration)"
fi

# ---------------------------------------------------------------- servers
echo "== Démarrage du serveur (10 000 fiches) et de nginx"
node bench/lan/snapshot_bench.mjs "$travail/snapshot.json" 10000
mkdir -p "$travail/donnees"
LOCALAPPDATA="$travail/donnees" "$BUILD_DIR/velmor-lan-runner" "$travail/snapshot.json" "$PORT_RUNNER" >"$travail/runner.out" &
pids+=($!)
for _ in $(seq 100); do [ -s "$travail/runner.out" ] && break; sleep 0.05; done
port=$(grep -o '"port":[0-9]*' "$travail/runner.out" | grep -o '[0-9]*$')
base="http://127.0.0.1:$port"
echo "serveur : $(cat "$travail/runner.out")"

actif=$(curl -s "$base/" | grep -o 'src="/assets/[^"]*\.js"' | head -1 | sed 's/src="\(.*\)"/\1/')
[ -n "$actif" ] || { echo "Aucun fichier /assets/*.js dans la page servie : l'interface est-elle construite ?"; exit 1; }
mkdir -p "$travail/www/assets" "$travail/nginx"
curl -s "$base$actif" -o "$travail/www$actif"
# nginx's workers do not run as root: they must be able to read the file.
chmod 755 "$travail" "$travail/www" "$travail/www/assets"
chmod 644 "$travail/www$actif"
echo "fichier statique : $actif ($(stat -c %s "$travail/www$actif") octets)"
cat >"$travail/nginx/nginx.conf" <<CONF
worker_processes auto;
daemon off;
pid $travail/nginx/nginx.pid;
error_log $travail/nginx/error.log;
events { worker_connections 4096; }
http {
  access_log off;
  sendfile on;
  tcp_nopush on;
  client_body_temp_path $travail/nginx/body;
  proxy_temp_path $travail/nginx/proxy;
  fastcgi_temp_path $travail/nginx/fastcgi;
  uwsgi_temp_path $travail/nginx/uwsgi;
  scgi_temp_path $travail/nginx/scgi;
  types { application/javascript js; }
  server {
    listen 127.0.0.1:$PORT_NGINX;
    root $travail/www;
    add_header Cache-Control no-store;
  }
}
CONF
"$NGINX" -p "$travail/nginx" -c "$travail/nginx/nginx.conf" &
pids+=($!)
for _ in $(seq 100); do curl -s -o /dev/null "http://127.0.0.1:$PORT_NGINX$actif" && break; sleep 0.05; done

# ---------------------------------------------------------------- wrk
# Prints: requests/s p50 p90 p99 (latencies in ms) for one run.
mesurer() {
  local url=$1 connexions=$2
  shift 2
  local fils=$((connexions < 2 ? 1 : 2))
  local sortie
  sortie=$(wrk -t"$fils" -c"$connexions" -d"${DUREE}s" --latency -H "Connection: close" "$@" "$url")
  local rps p50 p90 p99 erreurs
  rps=$(awk '/^Requests\/sec:/ {print $2}' <<<"$sortie")
  en_ms() { awk -v v="$1" 'BEGIN { if (v ~ /us$/) printf "%.2f", v/1000; else if (v ~ /ms$/) printf "%.2f", v+0; else if (v ~ /m$/) printf "%.0f", v*60000; else printf "%.0f", v*1000 }'; }
  p50=$(en_ms "$(awk '$1=="50%" {print $2}' <<<"$sortie")")
  p90=$(en_ms "$(awk '$1=="90%" {print $2}' <<<"$sortie")")
  p99=$(en_ms "$(awk '$1=="99%" {print $2}' <<<"$sortie")")
  erreurs=$(awk '/Non-2xx|Socket errors/ {printf "%s ", $0}' <<<"$sortie")
  echo "$rps $p50 $p90 $p99 ${erreurs:-}"
}

printf '\n%-34s %5s %10s %9s %9s %9s %8s\n' "cible" "conn" "req/s" "p50 ms" "p90 ms" "p99 ms" "÷nginx"
for c in 1 16 64; do
  read -r rps p50 p90 p99 err <<<"$(mesurer "$base/api/wifi/info" "$c")"
  printf '%-34s %5s %10s %9s %9s %9s %8s %s\n' "GET /api/wifi/info" "$c" "$rps" "$p50" "$p90" "$p99" "-" "$err"
done
for c in 1 16 64; do
  read -r rps_n p50_n p90_n p99_n err_n <<<"$(mesurer "http://127.0.0.1:$PORT_NGINX$actif" "$c")"
  read -r rps p50 p90 p99 err <<<"$(mesurer "$base$actif" "$c")"
  ratio=$(awk -v a="$rps" -v b="$rps_n" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
  printf '%-34s %5s %10s %9s %9s %9s %8s %s\n' "nginx GET $(basename "$actif")" "$c" "$rps_n" "$p50_n" "$p90_n" "$p99_n" "1.00" "$err_n"
  printf '%-34s %5s %10s %9s %9s %9s %8s %s\n' "velmor GET $(basename "$actif")" "$c" "$rps" "$p50" "$p90" "$p99" "$ratio" "$err"
done
# Signed in just before the snapshot runs: a session idle for 5 minutes expires.
jeton=$(curl -s -X POST "$base/api/wifi/login" \
  -d "{\"identifiant\":\"bench\",\"pin_hash_hex\":\"$(printf 'a%.0s' $(seq 64))\",\"mot_de_passe_hash_hex\":\"$(printf 'b%.0s' $(seq 64))\"}" |
  grep -o '"token":"[0-9a-f]*"' | cut -d'"' -f4)
[ ${#jeton} -eq 64 ] || { echo "Connexion de mesure refusée"; exit 1; }
taille_snapshot=$(curl -s -H "Authorization: Bearer $jeton" "$base/api/wifi/snapshot" | wc -c)
echo "snapshot : $taille_snapshot octets"
for c in 1 16 64; do
  read -r rps p50 p90 p99 err <<<"$(mesurer "$base/api/wifi/snapshot" "$c" -H "Authorization: Bearer $jeton")"
  printf '%-34s %5s %10s %9s %9s %9s %8s %s\n' "GET /api/wifi/snapshot (10 000)" "$c" "$rps" "$p50" "$p90" "$p99" "-" "$err"
done
