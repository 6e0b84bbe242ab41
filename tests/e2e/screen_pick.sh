#!/usr/bin/env bash
# Runs the screen-pick test program on the xcb platform in an Xvfb of its own, at the scales 1, 1.5 and 2.
program=$1
source "$(dirname "$0")/xvfb.sh"
start_xvfb 2048x1536x24
for scale in 1 1.5 2; do
  echo "At scale $scale:"
  env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$program"
done
