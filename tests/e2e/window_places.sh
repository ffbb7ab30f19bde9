# Places in Sumwick's window, in pixels from the top-left corner of its client area,
# and screenshot comparisons of them. Source this file.

twips() { echo $(( ($1 + 7) / 15 )); }
# Centre of the tile at (left, top) in the answer grid, in window coordinates:
# tab control at 90, answer frame at 720, 1755 from the tab control, tiles 555 wide.
tile_x() { twips $(( 90 + 720 + $1 + 277 )); }
tile_y() { twips $(( 90 + 1755 + $1 + 277 )); }
tiles=("225 315" "1305 315" "765 855" "225 1395" "1305 1395")
score_region="70x26+$(twips 1700)+$(twips 600)"
problem_region="170x210+$(twips 800)+$(twips 1000)" # operands and tiles

# A shot of the window $window, saved as $out/NAME.png.
shot() { import -window "$window" "$out/$1.png"; }
# Pixels that differ between two shots in $out inside a region of the window.
changed() { compare -metric AE -crop "$3" "$out/$1.png" "$out/$2.png" null: 2>&1 || true; }
