#!/usr/bin/env bash
# Starts or stops a private PostgreSQL cluster for tests.
#
#   scripts/pg.sh start DIR   creates a cluster in DIR/data, starts it on a free
#                             port of 127.0.0.1 (socket in DIR) and writes DIR/pg.env,
#                             which exports PGHOST, PGPORT, PGUSER, PGPASSWORD and
#                             PGSSLMODE=disable
#   scripts/pg.sh stop DIR    stops the cluster of DIR (nothing when none runs)
#
# The superuser is $PG_TEST_USER (default cvdgen) with the password
# $PG_TEST_PASSWORD (default cvdgen-pw); connections over TCP need the
# password, connections over the socket do not. Run as root, the server runs
# as the user postgres, which must be able to reach DIR. PGBIN names the
# directory of initdb and pg_ctl (default: the newest /usr/lib/postgresql/*/bin).
# PG_TEST_OPTIONS adds server options (-c name=value ...).
set -euo pipefail

usage() { echo "usage: $0 start|stop DIR" >&2; exit 2; }
[[ $# -eq 2 ]] || usage
cmd=$1
dir=$(cd "$2" 2>/dev/null && pwd) || { echo "$0: no directory $2" >&2; exit 2; }

if [[ -z "${PGBIN:-}" ]]; then
  PGBIN=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
fi
[[ -x "$PGBIN/pg_ctl" ]] || { echo "$0: no pg_ctl (set PGBIN)" >&2; exit 1; }

# as_pg CMD...: runs CMD as the cluster's owner.
as_pg() {
  if [[ $(id -u) -eq 0 ]]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

port_in_use() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

case "$cmd" in
start)
  user=${PG_TEST_USER:-cvdgen}
  password=${PG_TEST_PASSWORD:-cvdgen-pw}
  [[ $(id -u) -eq 0 ]] && chown postgres "$dir"
  printf '%s\n' "$password" > "$dir/pwfile"
  [[ $(id -u) -eq 0 ]] && chown postgres "$dir/pwfile"
  as_pg "$PGBIN/initdb" -D "$dir/data" -U "$user" --pwfile="$dir/pwfile" \
    --auth-host=scram-sha-256 --auth-local=trust -E UTF8 --locale=C --no-sync >"$dir/initdb.log" 2>&1 \
    || { cat "$dir/initdb.log" >&2; exit 1; }
  rm -f "$dir/pwfile"
  started=""
  for _ in 1 2 3 4 5 6 7 8; do
    port=$(( 20000 + RANDOM % 40000 ))
    port_in_use "$port" && continue
    if as_pg "$PGBIN/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
        -o "-p $port -k $dir -c listen_addresses=127.0.0.1 -c fsync=off ${PG_TEST_OPTIONS:-}" start >/dev/null; then
      started=$port
      break
    fi
  done
  [[ -n "$started" ]] || { echo "$0: the server did not start" >&2; cat "$dir/server.log" >&2 || true; exit 1; }
  cat > "$dir/pg.env" <<ENV
export PGHOST=127.0.0.1
export PGPORT=$started
export PGUSER=$user
export PGPASSWORD=$password
export PGSSLMODE=disable
ENV
  ;;
stop)
  if [[ -f "$dir/data/postmaster.pid" ]]; then
    as_pg "$PGBIN/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null
  fi
  ;;
*)
  usage
  ;;
esac
