#!/bin/sh
# Draws the pictures of the two tool strips with ImageMagick: run it here after changing one. The main strip's
# pictures are 60 x 60 and shown through a 59 x 45 button, so their drawing keeps to the middle rows; the
# edition strip's are 35 x 35. The background is transparent, so that a checked button shows its state.
set -eu
cd "$(dirname "$0")"
convert=/usr/bin/convert

main() { "$convert" -size 60x60 xc:none "$@" "PNG32:$out"; }
edit() { "$convert" -size 35x35 xc:none "$@" "PNG32:$out"; }

# ---- The main strip
out=buttonSave.png main \
    -fill '#1f4e9a' -stroke '#0d2a5c' -strokewidth 2 -draw 'path "M 14,11 L 42,11 L 47,16 L 47,49 L 14,49 Z"' \
    -fill '#d9e4f5' -stroke none -draw 'rectangle 19,12 39,25' -fill '#1f4e9a' -draw 'rectangle 33,14 37,23' \
    -fill white -draw 'rectangle 19,33 42,47' \
    -stroke '#8aa0c8' -strokewidth 1 -draw 'line 22,37 39,37' -draw 'line 22,41 39,41'
out=buttonImport.png main \
    -fill none -stroke '#555555' -strokewidth 3 -draw 'stroke-linecap round line 12,34 12,49 line 12,49 48,49 line 48,49 48,34' \
    -fill '#2e9e3e' -stroke '#1b6b27' -strokewidth 1 \
    -draw 'polygon 25,9 35,9 35,27 42,27 30,40 18,27 25,27'
out=buttonExport.png main \
    -fill none -stroke '#555555' -strokewidth 3 -draw 'stroke-linecap round line 12,34 12,49 line 12,49 48,49 line 48,49 48,34' \
    -fill '#d8631b' -stroke '#8f3d0c' -strokewidth 1 \
    -draw 'polygon 30,9 43,22 35,22 35,40 25,40 25,22 17,22'
out=buttonChangeData.png main \
    -fill white -stroke '#666666' -strokewidth 1 -draw 'rectangle 9,12 43,46' \
    -stroke '#9aa9bf' -draw 'line 9,21 43,21' -draw 'line 9,29 43,29' -draw 'line 9,37 43,37' \
    -draw 'line 22,12 22,46' \
    -fill '#f2c12e' -stroke '#7a5b00' -strokewidth 1 -draw 'polygon 46,17 53,24 33,44 26,37' \
    -fill '#f7d9c4' -draw 'polygon 26,37 33,44 24,47' \
    -fill '#333333' -stroke none -draw 'polygon 24,47 27,46 25,44'
out=buttonTrails.png main \
    -fill none -strokewidth 3 \
    -stroke '#ff8040' -draw 'stroke-linecap round line 8,20 18,13 line 18,13 28,20 line 28,20 38,13 line 38,13 52,18' \
    -stroke '#4080ff' -draw 'stroke-linecap round line 8,32 18,25 line 18,25 28,33 line 28,33 40,26 line 40,26 52,31' \
    -stroke '#2eb82e' -draw 'stroke-linecap round line 8,45 19,38 line 19,38 30,45 line 30,45 41,38 line 41,38 52,43'
out=buttonTrackPoints.png main \
    -fill none -stroke '#ff8040' -strokewidth 2 -draw 'stroke-linecap round line 8,42 18,28 line 18,28 28,35 line 28,35 40,19 line 40,19 52,26' \
    -fill '#1f4e9a' -stroke white -strokewidth 1 \
    -draw 'circle 8,42 12,42' -draw 'circle 18,28 22,28' -draw 'circle 28,35 32,35' \
    -draw 'circle 40,19 44,19' -draw 'circle 52,26 56,26'
out=buttonWayPoints.png main \
    -fill none -stroke '#ff8040' -strokewidth 2 -draw 'stroke-linecap round line 6,46 20,38 line 20,38 32,44 line 32,44 54,34' \
    -fill '#2e9e3e' -stroke '#14561d' -strokewidth 1 \
    -draw 'path "M 20,38 L 13,24 A 8,8 0 1,1 27,24 Z"' -draw 'path "M 42,39 L 35,25 A 8,8 0 1,1 49,25 Z"' \
    -fill white -stroke none -draw 'circle 20,20 20,17' -draw 'circle 42,21 42,18'
out=buttonCapture.png main \
    -fill '#3c3c3c' -stroke '#1a1a1a' -strokewidth 1 -draw 'roundrectangle 8,18 52,47 4,4' \
    -draw 'rectangle 21,12 36,18' \
    -fill '#9ec9f0' -stroke '#dddddd' -strokewidth 3 -draw 'circle 30,32 30,22' \
    -fill '#f2c12e' -stroke none -draw 'rectangle 43,21 48,24'
out=buttonViewer.png main \
    -fill '#c98b3a' -stroke '#7a4f16' -strokewidth 1 -draw 'rectangle 7,11 53,49' \
    -fill '#cfe8ff' -stroke none -draw 'rectangle 12,16 48,44' \
    -fill '#f2c12e' -draw 'circle 40,23 40,19' \
    -fill '#3f8f3f' -draw 'polygon 12,44 25,27 34,38 39,32 48,44'
out=buttonProfile.png main \
    -fill none -stroke '#444444' -strokewidth 2 -draw 'stroke-linecap round line 9,10 9,49 line 9,49 53,49' \
    -fill '#b9d9a6' -stroke none -draw 'polygon 10,48 10,40 19,30 27,35 37,17 45,26 52,22 52,48' \
    -fill none -stroke '#a0522d' -strokewidth 2 -draw 'stroke-linecap round line 10,40 19,30 line 19,30 27,35 line 27,35 37,17 line 37,17 45,26 line 45,26 52,22'
out=buttonMapEdition.png main \
    -fill '#e9e4c9' -stroke '#8c8466' -strokewidth 1 -draw 'polygon 6,16 20,11 34,16 48,11 48,45 34,50 20,45 6,50' \
    -stroke '#c9c09a' -draw 'line 20,11 20,45' -draw 'line 34,16 34,50' \
    -fill none -stroke '#ff0000' -strokewidth 2 -draw 'stroke-linecap round line 10,40 18,30 line 18,30 26,36' \
    -fill '#f2c12e' -stroke '#7a5b00' -strokewidth 1 -draw 'polygon 47,15 54,22 34,42 27,35' \
    -fill '#f7d9c4' -draw 'polygon 27,35 34,42 25,45'

# ---- The edition strip
trail='-fill none -stroke #ff0000 -strokewidth 2'
out=buttonCreate.png edit $trail -draw 'stroke-linecap round line 4,28 12,16 line 12,16 20,22 line 20,22 27,9' \
    -fill '#2e9e3e' -stroke none -draw 'rectangle 21,25 33,29' -draw 'rectangle 25,21 29,33'
out=buttonSeleccionar.png edit \
    -fill white -stroke black -strokewidth 1.5 \
    -draw 'polygon 9,4 9,28 15,22 19,31 23,29 19,21 27,21'
out=buttonMoveVertex.png edit $trail -draw 'stroke-linecap round line 3,30 17,17 line 17,17 31,27' \
    -fill '#1f4e9a' -stroke none \
    -draw 'polygon 17,2 21,7 13,7' -draw 'polygon 17,32 21,27 13,27' \
    -draw 'polygon 2,17 7,13 7,21' -draw 'polygon 32,17 27,13 27,21' \
    -fill white -stroke '#1f4e9a' -strokewidth 1.5 -draw 'rectangle 13,13 21,21'
out=buttonWaypoint.png edit \
    -fill '#2e9e3e' -stroke '#14561d' -strokewidth 1 -draw 'path "M 14,31 L 7,17 A 8,8 0 1,1 21,17 Z"' \
    -fill white -stroke none -draw 'circle 14,13 14,10' \
    -fill '#1f4e9a' -draw 'rectangle 23,22 33,25' -draw 'rectangle 26.5,18.5 29.5,28.5'
out=buttonDeleteWayPoint.png edit \
    -fill '#2e9e3e' -stroke '#14561d' -strokewidth 1 -draw 'path "M 14,31 L 7,17 A 8,8 0 1,1 21,17 Z"' \
    -fill white -stroke none -draw 'circle 14,13 14,10' \
    -stroke '#d00000' -strokewidth 3 -draw 'line 22,19 32,29' -draw 'line 32,19 22,29'
out=buttonDelete.png edit $trail -draw 'stroke-linecap round line 3,27 11,12 line 11,12 19,20 line 19,20 31,6' \
    -stroke '#d00000' -strokewidth 3 -draw 'line 19,20 31,32' -draw 'line 31,20 19,32'
out=buttonPrevious.png edit -fill none -stroke '#888888' -strokewidth 2 -draw 'line 4,17 31,17' \
    -fill '#1f4e9a' -stroke none -draw 'polygon 4,17 18,7 18,27' \
    -fill white -stroke '#1f4e9a' -strokewidth 1.5 -draw 'rectangle 23,13 31,21'
out=buttonNext.png edit -fill none -stroke '#888888' -strokewidth 2 -draw 'line 4,17 31,17' \
    -fill '#1f4e9a' -stroke none -draw 'polygon 31,17 17,7 17,27' \
    -fill white -stroke '#1f4e9a' -strokewidth 1.5 -draw 'rectangle 4,13 12,21'
out=buttonMove.png edit \
    -fill none -stroke '#1f4e9a' -strokewidth 2.5 -draw 'line 17,6 17,29' -draw 'line 6,17 29,17' \
    -fill '#1f4e9a' -stroke none \
    -draw 'polygon 17,2 22,8 12,8' -draw 'polygon 17,33 22,27 12,27' \
    -draw 'polygon 2,17 8,12 8,22' -draw 'polygon 33,17 27,12 27,22'
out=buttonInvert.png edit \
    -fill none -stroke '#ff0000' -strokewidth 2.5 -draw 'line 6,12 26,12' -stroke '#1f4e9a' -draw 'line 9,24 29,24' \
    -fill '#ff0000' -stroke none -draw 'polygon 32,12 24,6 24,18' \
    -fill '#1f4e9a' -draw 'polygon 3,24 11,18 11,30'
out=buttonBreak.png edit $trail -draw 'stroke-linecap round line 3,26 10,18 line 10,18 14,20' -draw 'line 21,15 25,17 line 25,17 32,9' \
    -stroke '#333333' -strokewidth 1.5 -draw 'line 12,31 23,4'
out=buttonJoin.png edit $trail -draw 'stroke-linecap round line 3,25 10,17 line 10,17 15,19' \
    -stroke '#1f4e9a' -draw 'stroke-linecap round line 20,16 25,18 line 25,18 32,9' \
    -fill '#2e9e3e' -stroke none -draw 'circle 17.5,17.5 17.5,13'
out=buttonExit.png edit \
    -fill '#e6f4e6' -stroke '#2e7d32' -strokewidth 1.5 -draw 'roundrectangle 3,3 31,31 4,4' \
    -fill none -stroke '#2e7d32' -strokewidth 4 -draw 'stroke-linecap round line 9,17 15,24 line 15,24 26,10'
