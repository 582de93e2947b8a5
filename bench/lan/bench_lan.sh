#!/usr/bin/env bash
# LAN server benchmark, all on 127.0.0.1:
#   1. libFuzzer, DUREE_FUZZ seconds on each target (built apart in build-fuzz with clang and the
#      sanitizers): the request reader, then whole requests with JSON bodies to the API routes; an input
#      taking more than 2 s counts as a finding, as a crash does;
#   2. the time to parse a flat JSON array of 10k, 100k and 1M items (must grow linearly);
#   3. wrk with "Connection: close" at 1, 16 and 64 connections against build/velmor-lan-runner for
#      GET /api/wifi/info, a static asset of the interface and GET /api/wifi/snapshot with 10,000 records,
#      beside nginx serving the same asset file: requests per second, latency percentiles, ratio to nginx;
#   4. the bytes a collaborator's browser downloads at its first and second visit;
#   5. a normal client's latency while 1,000 slow clients hold connections;
#   6. upserts per second with no change waiting for the owner's pull and with 20,000 waiting.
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
dpkg -s libclang-rt-14-dev >/dev/null 2>&1 || manquants+=(libclang-rt-14-dev)
if [ ${#manquants[@]} -gt 0 ]; then
  sudo_=""
  [ "$(id -u)" -eq 0 ] || sudo_="sudo"
  echo "Installation des paquets Debian : ${manquants[*]}"
  $sudo_ apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi
NGINX=$(command -v nginx || echo /usr/sbin/nginx)

cmake -S . -B "$BUILD_DIR" >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target velmor-lan-runner >/dev/null

travail=$(mktemp -d /tmp/velmor-bench-lan.XXXXXX)
pids=()
nettoyer() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$travail"
}
trap nettoyer EXIT

# ---------------------------------------------------------------- fuzzing
# Runs one target; prints executions, crashes and slow inputs.
fuzzer() {
  local cible=$1
  shift
  mkdir -p "$travail/$cible/corpus" "$travail/$cible/trouvailles"
  "$@" "$travail/$cible/corpus"
  "build-fuzz/$cible" -max_total_time="$DUREE_FUZZ" -timeout=2 -print_final_stats=1 -rss_limit_mb=2048 \
    -artifact_prefix="$travail/$cible/trouvailles/" "$travail/$cible/corpus" >"$travail/$cible.log" 2>&1 || true
  local executions par_seconde plantages lentes
  executions=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$travail/$cible.log" | grep -o '[0-9]*$' || echo "?")
  par_seconde=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$travail/$cible.log" | grep -o '[0-9]*$' || echo "?")
  plantages=$(find "$travail/$cible/trouvailles" -type f ! -name 'timeout-*' | wc -l)
  lentes=$(find "$travail/$cible/trouvailles" -type f -name 'timeout-*' | wc -l)
  echo "$cible : exécutions $executions ($par_seconde/s), plantages $plantages, entrées de plus de 2 s $lentes"
  if [ "$((plantages + lentes))" -gt 0 ]; then
    tail -40 "$travail/$cible.log"
    mkdir -p /tmp/velmor-trouvailles-lan
    cp "$travail/$cible/trouvailles/"* /tmp/velmor-trouvailles-lan/
    echo "Entrées fautives copiées dans /tmp/velmor-trouvailles-lan"
  fi
}
graines_requete() {
  printf 'GET /api/wifi/info HTTP/1.1\r\nHost: x\r\n\r\n' >"$1/get"
  printf 'POST /api/wifi/mutate HTTP/1.1\r\nAuthorization: Bearer abc\r\nContent-Length: 12\r\n\r\n{"type":"x"}' >"$1/post"
  printf 'OPTIONS * HTTP/1.1\r\ncontent-length: +5\r\ncontent-length: 99999999999999999999\r\n\r\nhello' >"$1/options"
}
# The first byte picks the route and the token (see fuzz_api_wifi.cpp); the rest is the body.
graines_api() {
  printf '\x01{"identifiant":"gina","pin_hash_hex":"%s","mot_de_passe_hash_hex":"%s","appareil":"x"}' \
    "$(printf 'p%.0s' $(seq 64))" "$(printf 'm%.0s' $(seq 64))" >"$1/connexion"
  printf '\x03{"code":"123456","identifiant":"x","appareil":"y"}' >"$1/rejoindre"
  printf '\x09{"op_uuid":"o1","type":"upsert","table":"contrats_social_media","record":{"id":"c1","version":1,"nom_client":"A"}}' >"$1/upsert"
  printf '\x09{"op_uuid":"o2","type":"delete","table":"contrats_social_media","id":"c2","base_version":1}' >"$1/suppression"
  printf '\x09[{},{},{},{},{},{},{},{}]' >"$1/tableau"
  printf '\x00POST /api/wifi/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}' >"$1/brute"
}
echo "== Fuzzing (${DUREE_FUZZ} s par cible)"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DVELMOR_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz-requete-http fuzz-api-wifi >/dev/null
fuzzer fuzz-requete-http graines_requete
fuzzer fuzz-api-wifi graines_api

# ---------------------------------------------------------------- JSON
echo "== Analyse d'un tableau JSON plat"
g++ -std=c++20 -O2 -Isrc bench/lan/analyse_json.cpp src/lan/outils/json_champs.cpp -o "$travail/analyse_json"
"$travail/analyse_json"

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

# ---------------------------------------------------------------- a collaborator's visits
# First visit: the page and every file it names, gzip offered as browsers do. Second visit: the page
# again; the content-hashed files under /assets/ are kept by the browser for a year (immutable).
echo "== Octets téléchargés par le navigateur d'un collaborateur"
page_octets=$(curl -s -H 'Accept-Encoding: gzip' "$base/" -o "$travail/page.gz" -w '%{size_download}')
fichiers=$(curl -s "$base/" | grep -o '\(src\|href\)="/assets/[^"]*"' | sed 's/^[a-z]*="\(.*\)"$/\1/' | sort -u)
premiere=$page_octets
for f in $fichiers; do
  octets=$(curl -s -H 'Accept-Encoding: gzip' "$base$f" -o /dev/null -w '%{size_download}')
  cache=$(curl -s -I "$base$f" | grep -i '^cache-control' | tr -d '\r' | cut -d' ' -f2-)
  echo "  $f : $octets octets ($cache)"
  premiere=$((premiere + octets))
done
echo "première visite : $premiere octets ; deuxième visite : $page_octets octets (la page seule)"

# ---------------------------------------------------------------- slow clients
echo "== Client normal pendant que 1 000 clients lents tiennent des connexions"
node bench/lan/clients_lents.mjs "$port" 1000 "$DUREE"

# ---------------------------------------------------------------- upserts
echo "== Modifications acceptées par seconde, sans attente puis avec 20 000 en attente"
node bench/lan/upserts.mjs "$BUILD_DIR/velmor-lan-runner" 20000 1000
