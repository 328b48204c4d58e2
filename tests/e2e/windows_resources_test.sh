#!/usr/bin/env bash
# Windows: particles.exe carries its resources, read back with icoutils' wrestool: the icon at
# 16, 24, 32, 48, 64 and 256 px in 32-bit colour, made from the project's icon image; the version
# block with the product, its description, the project's version as four numbers and the
# licence's copyright; and the manifest (per-monitor DPI awareness, common controls 6, asInvoker,
# the supported Windows versions). ICON_MASTER is the icon image, VERSION the project's version in
# four numbers.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

listing=$(wrestool -l "$PROGRAM")
for resource in "--type=14 --name=1" "--type=16 --name=1" "--type=24 --name=1"; do
  grep -q -- "$resource " <<<"$listing" || fail "no resource $resource in: $listing"
done

wrestool -x --type=14 --name=1 -o "$work/particles.ico" "$PROGRAM" || fail "cannot extract the icon"
sizes=$(icotool -l "$work/particles.ico" | sed -E 's/.*--width=([0-9]+) .*--bit-depth=([0-9]+).*/\1@\2/' | sort -n | tr '\n' ' ')
[ "$sizes" = "16@32 24@32 32@32 48@32 64@32 256@32 " ] || fail "the icon's images (size@bits): $sizes"
icotool -x -w 256 -o "$work/icon-256.png" "$work/particles.ico"
convert "$ICON_MASTER" -resize '256x256!' "$work/master-256.png"
# compare's status says only whether the images differ at all.
difference=$( (compare -metric RMSE "$work/icon-256.png" "$work/master-256.png" null: 2>&1 || true) |
  sed -E 's/.*\((.*)\)/\1/')
awk -v d="$difference" 'BEGIN { exit !(d < 0.02) }' || fail "the 256 px icon is not the project's icon (RMSE $difference)"

# The block's texts are UTF-16: without their zero bytes each name runs into its value.
version_block=$(wrestool -x --raw --type=16 --name=1 "$PROGRAM" | tr -d '\0')
copyright=$(grep -m 1 '^Copyright' "$(dirname "$ICON_MASTER")/../LICENSE")
for entry in "ProductNameParticles" "FileVersion$VERSION" "ProductVersion$VERSION" \
  "LegalCopyright$copyright" "FileDescriptionParticles: an animated cloud of glowing particles" \
  "CompanyNameThe Particles developers" "OriginalFilenameparticles.exe"; do
  grep -qaF "$entry" <<<"$version_block" || fail "the version block lacks $entry"
done

manifest=$(wrestool -x --raw --type=24 --name=1 "$PROGRAM")
for entry in "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2, PerMonitor</dpiAwareness>" \
  "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>" \
  'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
  '<requestedExecutionLevel level="asInvoker" uiAccess="false"/>' \
  "version=\"$VERSION\"" \
  '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>'; do
  grep -qF "$entry" <<<"$manifest" || fail "the manifest lacks $entry"
done
[ "$(grep -c '<supportedOS ' <<<"$manifest")" -eq 4 ] || fail "the manifest does not name Windows 7, 8, 8.1 and 10"
echo "Windows resources test passed"
