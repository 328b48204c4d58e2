# What the end-to-end tests read from a screenshot of the program's window. Sourced, not run.
# No measure depends on how far the cloud has come since start-up: new particles are born at the
# origin, which the projection puts in the middle of the window, so the cloud always glows there.

# Mean brightness of a screenshot, 0..1.
brightness() { convert "$1" -colorspace Gray -format '%[fx:mean]' info:; }

# shows_cloud FILE: the middle of the picture (half its width and half its height) holds pixels
# brighter than a quarter, as it does whenever the cloud is drawn with the view unmoved.
shows_cloud() {
  convert "$1" -colorspace Gray -gravity center -crop 50%x50%+0+0 +repage -format '%[fx:maxima]' info: |
    awk '{ exit !($1 > 0.25) }'
}

# The tint of a screenshot's glowing pixels as "red/green green/blue": the mean of each channel over
# pixels that are lit but not saturated (where overlaps add up to white, the tint is lost). The
# picture is multiplied by a mask of those pixels, made with whole-image operations: a formula
# evaluated pixel by pixel (-fx) takes seconds on a loaded machine.
tint() {
  convert "$1" \( +clone -colorspace Gray \( -clone 0 -threshold 5% \) \( -clone 0 -threshold 60% -negate \) \
    -delete 0 -compose multiply -composite \) -compose multiply -composite \
    -format '%[fx:mean.r/max(mean.g,0.0001)] %[fx:mean.g/max(mean.b,0.0001)]' info:
}

# tint_is FILE RED_GREEN GREEN_BLUE: the tint lies within 15 % of the given ratios.
tint_is() {
  tint "$1" | awk -v rg="$2" -v gb="$3" '{ exit !($1 > rg * 0.85 && $1 < rg * 1.15 && $2 > gb * 0.85 && $2 < gb * 1.15) }'
}

# Width, height and centre (x y) of the box around pixels brighter than a quarter.
bright_box() {
  convert "$1" -colorspace Gray -threshold 25% -format '%@' info: |
    sed -E 's/([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)/\1 \2 \3 \4/' |
    awk '{ print $1, $2, $3 + $1 / 2, $4 + $2 / 2 }'
}

# Pixels of a covering window's pure red: the cloud's pink always has some green. The share of
# pixels whose red is above 0.8 and green and blue below 0.2, from one mask per channel.
red_share() {
  convert "$1" -separate \( -clone 0 -threshold 80% \) \( -clone 1 -threshold 20% -negate \) \
    \( -clone 2 -threshold 20% -negate \) -delete 0-2 -evaluate-sequence multiply -format '%[fx:mean]' info:
}

images_differ() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != "0" ]; }
