#!/usr/bin/env bash
# Compiles and runs the Java code generated from the jt fixture:
#   check.sh SRCDIR WORKDIR     (PG* variables name the test database)
# javac compiles every .java file below SRCDIR (the generated service classes
# and runners, the project's config.ApplicationConfiguration) against
# Debian's Spring 4 jars, with small stand-ins for the Spring Boot types the
# runners name (java/boot). java/check/demo/PersonsCheck runs the service
# class Persons against the database, and the runner PersonsRun must print
# what java-run.out holds.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$1
work=$2
mkdir -p "$work/classes"

jars=""
for j in spring3-core spring3-beans spring3-context spring3-aop spring3-expression \
         spring3-jdbc spring3-transaction commons-logging postgresql; do
  [[ -f "/usr/share/java/$j.jar" ]] || { echo "  FAIL: no /usr/share/java/$j.jar"; exit 1; }
  jars="$jars:/usr/share/java/$j.jar"
done
cp="$work/classes$jars"

status=0
check() { if eval "$2"; then echo "  ok: $1"; else echo "  FAIL: $1"; status=1; fi; }

mapfile -t sources < <(find "$src" "$here/java" -name '*.java' | sort)
# --release 8: Spring 4's class-file reader predates newer class files.
if javac -Xlint:-options --release 8 -encoding UTF-8 -d "$work/classes" -cp "$cp" "${sources[@]}" >"$work/javac.log" 2>&1; then
  echo "  ok: javac $(find "$src" -name '*.java' | sed "s|^$src/||" | sort | tr '\n' ' ')"
else
  cat "$work/javac.log"; echo "  FAIL: javac"; exit 1
fi

java -cp "$cp" demo.PersonsCheck 2>"$work/check.err" || { cat "$work/check.err"; status=1; }

java -cp "$cp" demo.PersonsRun >"$work/run.out" 2>"$work/run.err"; rc=$?
check "PersonsRun exits with 0" '[[ $rc -eq 0 ]] || { cat "$work/run.err"; false; }'
check "PersonsRun prints each run method's heading and result, in order" \
  'diff -u "$here/java-run.out" "$work/run.out"'
notes() { psql -X -tA -c "select count(*) from note where body = '$1'"; }
check "PersonsRun stored the notes of its batch and update" '[[ $(notes "batch from Java") == 1 && $(notes "note from Java") == 1 ]]'
exit $status
