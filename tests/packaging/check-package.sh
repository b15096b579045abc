#!/usr/bin/env bash
# Checks of the desktop integration files and of the Debian package.
#   check-package.sh desktop-entry|metainfo|build-deb|lintian|contents|installed-batch
# Paths and facts of the build come from the environment (tests/packaging/CMakeLists.txt):
#   KORVALE_SOURCE_DIR KORVALE_BINARY_DIR KORVALE_VERSION KORVALE_APP_ID KORVALE_SCRATCH
#   KORVALE_CPACK KORVALE_HAS_GUI KORVALE_HAS_BATCH
set -euo pipefail

readonly SKIP=77
packaging="$KORVALE_SOURCE_DIR/packaging"
root="$KORVALE_SCRATCH/root"
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A missing tool is a broken setup, not a reason to skip.
need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool not found (tools/install-deps test installs it)" >&2; exit 1; }
  done
}

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}

need_package() {
  [ -d "$root/usr" ] || { echo "FAIL: no extracted package in $root (the build-deb test sets it up)" >&2; exit 1; }
}

check_desktop_entry() {
  need desktop-file-validate
  local entry="$packaging/$KORVALE_APP_ID.desktop" report
  # Hints count too: each one is a menu entry that shows up wrong somewhere.
  report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate refused the entry"
  [ -z "$report" ] || fail "desktop-file-validate reported: $report"
  finish
}

check_metainfo() {
  need appstreamcli xmllint
  local metainfo="$packaging/$KORVALE_APP_ID.metainfo.xml" report newest
  report=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) || fail "appstreamcli refused the metadata"
  if grep -E '^[EW]:' <<<"$report" >&2; then fail "appstreamcli reported errors or warnings"; fi
  # The newest release must be the one being built.
  newest=$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$metainfo")
  [ "$newest" = "$KORVALE_VERSION" ] || fail "newest release in the metadata is '$newest', the project is $KORVALE_VERSION"
  finish
}

build_deb() {
  need dpkg-deb dpkg dpkg-shlibdeps fakeroot
  rm -rf "$KORVALE_SCRATCH"
  mkdir -p "$KORVALE_SCRATCH"
  "$KORVALE_CPACK" -G DEB --config "$KORVALE_BINARY_DIR/CPackConfig.cmake" -B "$KORVALE_SCRATCH/cpack" \
    >"$KORVALE_SCRATCH/cpack.log" 2>&1 || { cat "$KORVALE_SCRATCH/cpack.log" >&2; fail "cpack failed"; finish; }
  local deb="$KORVALE_SCRATCH/cpack/korvale_${KORVALE_VERSION}_$(dpkg --print-architecture).deb"
  [ -f "$deb" ] || { ls "$KORVALE_SCRATCH/cpack" >&2; fail "no package named ${deb##*/}"; finish; }
  ln -s "$deb" "$KORVALE_SCRATCH/korvale.deb"
  dpkg-deb -x "$deb" "$root"
  finish
}

check_lintian() {
  need lintian
  local deb="$KORVALE_SCRATCH/korvale.deb"
  [ -f "$deb" ] || { echo "FAIL: no package (the build-deb test builds it)" >&2; exit 1; }
  lintian --fail-on error,warning --no-tag-display-limit "$deb" || fail "lintian found errors or warnings"
  finish
}

check_contents() {
  need dpkg-deb dpkg-parsechangelog readelf file man lexgrog xmllint
  need_package
  local deb="$KORVALE_SCRATCH/korvale.deb" id="$KORVALE_APP_ID"

  # Every file the package holds, and nothing else.
  local expected=(usr/share/doc/korvale/changelog.gz usr/share/doc/korvale/copyright usr/share/doc/korvale/使用说明.txt)
  # The pipe catalogue's shipped series.
  local series
  for series in "$KORVALE_SOURCE_DIR"/res/pipes/*.csv; do expected+=(usr/share/korvale/pipes/${series##*/}); done
  local programs=()
  [ "$KORVALE_HAS_BATCH" = 1 ] && programs+=(korvale-batch)
  if [ "$KORVALE_HAS_GUI" = 1 ]; then
    programs+=(korvale)
    expected+=(usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml
               usr/share/icons/hicolor/scalable/apps/$id.svg)
    local size
    for size in 16 32 48 64 128 256; do expected+=(usr/share/icons/hicolor/${size}x$size/apps/$id.png); done
  fi
  local program
  for program in "${programs[@]}"; do expected+=(usr/bin/$program usr/share/man/man1/$program.1.gz); done
  local want have
  want=$(printf '%s\n' "${expected[@]}" | sort)
  have=$(cd "$root" && find . -not -type d | sed 's|^\./||' | sort)
  [ "$want" = "$have" ] || fail "package files differ from the expected list:
$(diff <(echo "$want") <(echo "$have") || true)"

  # Control fields.
  local field value
  for field in Package:korvale "Version:$KORVALE_VERSION" Section:science Priority:optional \
               "Architecture:$(dpkg --print-architecture)"; do
    value=$(dpkg-deb -f "$deb" "${field%%:*}")
    [ "$value" = "${field#*:}" ] || fail "${field%%:*} is '$value', expected '${field#*:}'"
  done
  for field in Maintainer Homepage Description; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "control field $field is empty"
  done
  [ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 2 ] || fail "the description has no long part"
  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  grep -q 'libc6 (>=' <<<"$depends" || fail "Depends lacks the computed libc6 dependency: $depends"
  if [ "$KORVALE_HAS_GUI" = 1 ]; then
    grep -q 'libqt6widgets6' <<<"$depends" || fail "Depends lacks Qt 6 Widgets: $depends"
    grep -q 'fonts-arphic-uming | fonts-noto-cjk' <<<"$depends" || fail "Depends lacks the CJK font: $depends"
    grep -q 'qt6-translations-l10n' <<<"$depends" || fail "Depends lacks the toolkit's translations: $depends"
  fi

  # Binaries: stripped of symbols and debug information.
  for program in "${programs[@]}"; do
    [ -x "$root/usr/bin/$program" ] || { fail "usr/bin/$program is not an executable"; continue; }
    if readelf -S --wide "$root/usr/bin/$program" | grep -Eq '\.symtab|\.debug_'; then
      fail "usr/bin/$program is not stripped"
    fi
  done

  # Manual pages: one per program, formatted without a warning, with a NAME line.
  local page report
  for program in "${programs[@]}"; do
    page="$root/usr/share/man/man1/$program.1.gz"
    [ -f "$page" ] || continue
    report=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) || fail "man cannot format $program.1"
    [ -z "$report" ] || fail "man warns about $program.1: $report"
    lexgrog "$page" | grep -q "\"$program - " || fail "$program.1 has no NAME line for $program"
  done

  # The changelog names the version being packaged.
  gzip -dc "$root/usr/share/doc/korvale/changelog.gz" >"$KORVALE_SCRATCH/changelog"
  value=$(dpkg-parsechangelog -l "$KORVALE_SCRATCH/changelog" -S Version)
  [ "$value" = "$KORVALE_VERSION" ] || fail "changelog's newest entry is $value, the package $KORVALE_VERSION"

  if [ "$KORVALE_HAS_GUI" = 1 ]; then
    # The menu entry starts a program of the package and shows one of its icons.
    local entry="$root/usr/share/applications/$id.desktop" exec icon
    exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    [ -n "$exec" ] && [ -x "$root/usr/bin/$exec" ] || fail "Exec=$exec is no program of the package"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -f "$root/usr/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "Icon=$icon is no icon of the package"
    for size in 16 32 48 64 128 256; do
      file "$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "PNG image data, $size x $size," \
        || fail "the ${size}x$size icon is not a $size x $size PNG"
    done

    # The AppStream metadata points at files of the package.
    local metainfo="$root/usr/share/metainfo/$id.metainfo.xml" launchable binary
    launchable=$(xmllint --xpath 'string(/component/launchable[@type="desktop-id"])' "$metainfo")
    [ -f "$root/usr/share/applications/$launchable" ] || fail "launchable $launchable is not in the package"
    for binary in $(xmllint --xpath '/component/provides/binary/text()' "$metainfo"); do
      [ -x "$root/usr/bin/$binary" ] || fail "the metadata provides $binary, the package has no usr/bin/$binary"
    done
  fi
  finish
}

check_installed_batch() {
  [ "$KORVALE_HAS_BATCH" = 1 ] || { echo "korvale-batch is not built"; exit "$SKIP"; }
  need_package
  local batch="$root/usr/bin/korvale-batch" output status=0
  output=$("$batch" "$KORVALE_SOURCE_DIR/tools/sample-sections.csv") || status=$?
  [ "$status" -eq 0 ] || fail "korvale-batch exited with $status on the sample"
  local header h
  header=$(head -n 1 <<<"$output")
  [ "$header" = "section,L,n,D,Q,h" ] || fail "header is '$header'"
  h=$(tail -n +2 <<<"$output" | awk -F, '{ print $NF }' | paste -sd ' ')
  [ "$h" = "11.0806026299232 2.9073952879879 1.73711980836137 1.80323" ] || fail "h column is '$h'"
  # Standard input, and the version from the project.
  output=$("$batch" - <"$KORVALE_SOURCE_DIR/tools/sample-sections.csv" | sed -n 3p) || true
  [ "$output" = "branch A,1000,0.013,0.5,200,2.9073952879879" ] || fail "from standard input, row 2 is '$output'"
  output=$("$batch" --version) || fail "--version failed"
  [ "$output" = "korvale-batch $KORVALE_VERSION" ] || fail "--version prints '$output'"
  # The installed tool finds the installed pipe catalogue, from the program's own path.
  output=$("$batch" --pipes) || fail "--pipes failed"
  grep -qF ",$root/usr/share/korvale/pipes/pe100-sdr17.csv" <<<"$output" ||
    fail "--pipes does not list the installed PE100 SDR17: $output"
  output=$("$batch" --pipe "PE100 SDR17" --add dn,dj,pipe "$KORVALE_SOURCE_DIR/tools/sizing-sections.csv" | sed -n 2p) ||
    fail "--pipe \"PE100 SDR17\" failed"
  [ "$output" = "trunk main,1000,0.013,200,3,0.497069,630,555.2,PE100 SDR17 dn630" ] ||
    fail "on PE100 SDR17, row 1 is '$output'"
  finish
}

case "${1:-}" in
  desktop-entry) check_desktop_entry ;;
  metainfo) check_metainfo ;;
  build-deb) build_deb ;;
  lintian) check_lintian ;;
  contents) check_contents ;;
  installed-batch) check_installed_batch ;;
  *) echo "usage: check-package.sh desktop-entry|metainfo|build-deb|lintian|contents|installed-batch" >&2; exit 2 ;;
esac
