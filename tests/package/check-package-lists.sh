#!/usr/bin/env bash
# The check that ./dev runs after configuring: with ./dev's own lists it
# passes; with Qt SVG's development package taken out of them it fails and
# names that package, as it would on a machine where the package had been
# installed by hand.
#   check-package-lists.sh <source folder> <CMakeCache.txt>
set -uo pipefail
root=$1
cache=$2
failures=0
fail() { echo "FALHOU: $*" >&2; failures=$((failures + 1)); }

mapfile -t lists < <("$root/dev" packages BUILD TEST)
[ "${#lists[@]}" -gt 0 ] || { echo "FALHOU: ./dev packages não listou nada" >&2; exit 1; }
grep -qx qt6-svg-dev < <(printf '%s\n' "${lists[@]}") || fail "as listas do ./dev não trazem qt6-svg-dev"

"$root/scripts/check-packages" "$cache" "${lists[@]}" 2>/tmp/check-packages.$$ || fail "com as listas do ./dev: $(cat /tmp/check-packages.$$)"

mapfile -t without < <(printf '%s\n' "${lists[@]}" | grep -vx qt6-svg-dev)
if "$root/scripts/check-packages" "$cache" "${without[@]}" 2>/tmp/check-packages.$$; then
  fail "sem qt6-svg-dev nas listas, a verificação passou"
else
  grep -q 'acrescente às listas de pacotes do ./dev: .*qt6-svg-dev' /tmp/check-packages.$$ \
    || fail "sem qt6-svg-dev, a verificação não o nomeou: $(cat /tmp/check-packages.$$)"
fi
rm -f /tmp/check-packages.$$
[ "$failures" -eq 0 ] || exit 1
echo "a verificação dos pacotes aceita as listas do ./dev e nomeia o pacote que falta"
