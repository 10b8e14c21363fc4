# Sourced by the screenshot scripts: the demo operative typed into the character sheet as a
# player would, with the keyboard only, following the sheet's tab order from the first name.
#   fill_demo_sheet
# The caller defines type and key (xdotool's, aimed at the window or not) and select_field, what
# selects a field's text before it is typed over (nothing where Tab already selects it).
fill_demo_sheet() {
  type "Marek"; key Tab
  type "Kovac"; key Tab
  type "Canadian"; key Tab
  key Tab                              # Male stays chosen
  key Tab                              # the military ID's first part stays
  select_field; type "B2417"; key Tab  # its second part
  key Right Right Right; key Tab       # the fourth portrait
  type "Auburn"; key Tab
  type "Green"; key Tab
  type "Recon"; key Tab
  type "Grew up in the northern provinces. Trained as a field medic before joining the unit's scouts."
  key Tab
  # Skills, from Aggression down: Right raises a bar by one, Left lowers it.
  local moves
  for moves in "Right Right Right Right Right" "Right Right Right Right Right Right Right Right Right Right" \
    "Left Left Left" "Right Right Right Right Right Right Right Right" "Right Right Right Right Right Right Right Right Right Right Right Right Right Right Right" \
    "Left Left Left Left Left" "" "Right Right Right Right Right Right Right Right Right Right Right Right" "" "Right Right Right Right Right Right Right Right Right Right Right Right Right Right Right Right Right Right Right Right"; do
    # shellcheck disable=SC2086
    [ -n "$moves" ] && key $moves
    key Tab
  done
  type "5.7"; key Tab
  type "141"; key Tab
  type "Mar"; key Tab
  type "14"; key Tab
  type "71"
}
