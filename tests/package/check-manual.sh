#!/usr/bin/env bash
# The manual page and the program's own usage agree: every option a
# subcommand's --help shows stands in the manual's synopsis of that
# subcommand (the session options as "opções de sessão", described in their
# own section; --idioma, which every subcommand takes, among the general
# options), and the manual names no option the program does not have.
#   check-manual.sh <zelta-host> <zelta-host.1>
set -uo pipefail
host=$1
manual=$2
failures=0
fail() { echo "FALHOU: $*" >&2; failures=$((failures + 1)); }

options_of() { grep -oE -- '--[a-z][a-z-]*' | grep -vx -e '--help' -e '--idioma' | sort -u; }
session="--db --empresa --usuario"

# The synopsis, one chunk per form, as "SUBCOMMAND option option ...".
synopsis=$(awk '
  /^\.SH / { inside = ($2 == "SINOPSE"); next }
  !inside { next }
  { gsub(/\\-/, "-") }
  /^\.br/ { if (form != "") print form; form = ""; next }
  /^\.B zelta-host *$/ { form = "geral"; next }
  /^\.RB \[ gui \]/ && form == "geral" { form = "gui" }
  /^\.B zelta-host / && form == "" { split($0, w, " "); form = (w[3] ~ /^-/) ? "geral" : w[3] }
  { line = $0; while (match(line, /--[a-z][a-z-]*/)) { form = form " " substr(line, RSTART, RLENGTH); line = substr(line, RSTART + RLENGTH) } }
  /opções de sessão/ { form = form " --db --empresa --usuario" }
  END { if (form != "") print form }
' "$manual")

subcommands=$("$host" --help | awk '/^Subcomandos:/ { f = 1; next } /^$/ { f = 0 } f && /^  [a-z]/ { print $1 }' | grep -vx help)
[ -n "$subcommands" ] || fail "zelta-host --help não lista subcomandos"
all_options=""
for sub in $subcommands; do
  help=$("$host" help "$sub" | options_of)
  all_options="$all_options $(tr "\n" " " <<<"$help")"
  documented=$(grep -E "^$sub( |$)" <<<"$synopsis" | tr ' ' '\n' | grep -- '^--' | sort -u)
  [ -n "$(grep -E "^$sub( |$)" <<<"$synopsis")" ] || { fail "o manual não tem a sinopse de $sub"; continue; }
  for o in $help; do
    grep -qx -- "$o" <<<"$documented" || fail "$sub $o: na ajuda do programa, não na sinopse do manual"
  done
  for o in $documented; do
    grep -qx -- "$o" <<<"$help" || fail "$sub $o: na sinopse do manual, não na ajuda do programa"
  done
done
# The option of the language, in every usage and among the manual's general options.
for sub in $subcommands; do
  "$host" help "$sub" | grep -q -- '--idioma pt|es|en' || fail "$sub: a ajuda não mostra --idioma"
done
awk '/^\.SH / { inside = ($2 == "OPÇÕES" && $3 == "GERAIS"); next } inside' "$manual" | grep -q -- '\\-\\-idioma' \
  || fail "o manual não descreve --idioma entre as opções gerais"
# Every option the manual's text names is one the program has.
for o in $(sed 's/\\-/-/g' "$manual" | options_of); do
  case " $all_options --version " in
    *" $o "*) ;;
    *) fail "o manual cita $o, que nenhum subcomando tem" ;;
  esac
done
[ "$failures" -eq 0 ] || exit 1
echo "o manual e a ajuda do programa conferem: $(wc -w <<<"$subcommands") subcomandos"
