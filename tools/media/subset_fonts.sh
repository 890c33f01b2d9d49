#!/usr/bin/env bash
# Builds assets/fonts/ from Debian's font packages: the Japanese-capable sans
# (which also carries Latin with accents and Cyrillic) cut down to the
# characters the game can show, the rounded display face and the icon font.
# Noto Sans carries Latin (every accent of the shipped languages) and
# Cyrillic; the CJK face lacks part of Latin Extended-A, so it comes second.
# Tool-only packages: fonts-noto-core fonts-noto-cjk fonts-comfortaa
# fonts-font-awesome python3-fonttools.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=assets/fonts
mkdir -p "$out"
missing=()
pkgs=(fonts-noto-core fonts-noto-cjk fonts-comfortaa fonts-font-awesome python3-fonttools)
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

chars=$(mktemp)
trap 'rm -f "$chars"' EXIT
/usr/bin/python3 tools/media/font_characters.py > "$chars"

noto=/usr/share/fonts/opentype/noto
# Face 0 of the collection is the Japanese one.
for weight in Regular Bold; do
  /usr/bin/python3 -m fontTools.subset "$noto/NotoSansCJK-$weight.ttc" --font-number=0 \
    --text-file="$chars" --layout-features='kern,liga,palt,vert' --no-hinting \
    --name-IDs='*' --output-file="$out/NotoSansJP-$weight.otf"
done
latin='U+0020-007E,U+00A0-024F,U+02B0-036F,U+0400-04FF,U+1E00-1EFF,U+2000-206F,U+20A0-20CF,U+2100-215F,U+2190-21FF'
for weight in Regular Bold; do
  /usr/bin/python3 -m fontTools.subset "/usr/share/fonts/truetype/noto/NotoSans-$weight.ttf" \
    --unicodes="$latin" --layout-features='kern,liga,ccmp,mark,mkmk' --no-hinting \
    --name-IDs='*' --output-file="$out/NotoSans-$weight.ttf"
done
cp /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf "$out/Comfortaa-Bold.ttf"
cp /usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf "$out/FontAwesome.ttf"
ls -l "$out"
