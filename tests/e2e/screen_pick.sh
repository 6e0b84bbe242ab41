#!/usr/bin/env bash
# Runs the screen-pick test program on the xcb platform in an Xvfb of its own.
program=$1
source "$(dirname "$0")/xvfb.sh"
start_xvfb 1024x768x24
env QT_QPA_PLATFORM=xcb "$program"
