#!/bin/sh
# Writes the Debian changelog of the package from CHANGELOG.md, compressed as Debian wants it:
#   debian-changelog.sh <CHANGELOG.md> <package> <version> <maintainer> <changelog.Debian.gz>
# Each "## <version> — <YYYY-MM-DD>" heading becomes an entry and its "- " items its changes,
# wrapped to Debian's line length, without Markdown's code marks. Fails when the newest release is not <version>, so a release
# cannot be packaged without its changelog entry.
set -eu

if [ $# -ne 5 ]; then
  echo "usage: $0 <CHANGELOG.md> <package> <version> <maintainer> <changelog.Debian.gz>" >&2
  exit 2
fi
changelog=$1 package=$2 version=$3 maintainer=$4 output=$5
text="$output.txt"
trap 'rm -f "$text"' EXIT

LC_ALL=C awk -v package="$package" -v version="$version" -v maintainer="$maintainer" '
function fail(message) {
  print FILENAME ": " message > "/dev/stderr"
  failed = 1
  exit 1
}

# Debian wants every entry later than the one below it; releases made on the same day are set
# an hour apart, the newest at noon.
function stamp(day,    hour, command, text) {
  hour = 12 - sameDay[day]++
  command = sprintf("date -u -R -d \"%s %02d:00:00 UTC\"", day, hour)
  if ((command | getline text) <= 0) {
    fail("cannot read the date " day)
  }
  close(command)
  return text
}

function wrap(text,    words, count, i, line, out) {
  count = split(text, words, /[ \t]+/)
  line = "  *"
  out = ""
  for (i = 1; i <= count; ++i) {
    if (words[i] == "") continue
    if (length(line) + 1 + length(words[i]) > 78 && line != "  *" && line != "   ") {
      out = out line "\n"
      line = "   "
    }
    line = line " " words[i]
  }
  return out line "\n"
}

function flushItem() {
  if (item != "") {
    gsub(/`/, "", item)  # Markdown code marks
    body = body wrap(item)
    item = ""
  }
}

function flushEntry() {
  flushItem()
  if (entryVersion != "") {
    if (body == "") fail("release " entryVersion " lists no changes")
    printf "%s%s (%s) unstable; urgency=medium\n\n%s\n -- %s  %s\n", separator, \
      package, entryVersion, body, maintainer, stamp(entryDate)
    separator = "\n"
  }
  body = ""
}

/^## / {
  flushEntry()
  if (!match($0, /^## [0-9][0-9A-Za-z.+~]* .* [0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$/)) {
    fail("heading \"" $0 "\" is not \"## <version> — <YYYY-MM-DD>\"")
  }
  entryVersion = $2
  entryDate = $NF
  if (++entries == 1 && entryVersion != version) {
    fail("the newest release is " entryVersion ", the program is " version)
  }
  next
}
/^- / {
  flushItem()
  item = substr($0, 3)
  next
}
/^[ \t]+[^ \t]/ && item != "" {
  item = item " " $0
  next
}
/^[ \t]*$/ { flushItem(); next }
entryVersion != "" { fail("unexpected line \"" $0 "\"") }

END {
  if (failed) exit 1
  flushEntry()
  if (entries == 0) fail("no release headings")
}
' "$changelog" >"$text"
# No name or time stamp in the gzip header, so the package is the same on every build.
gzip -9 -n -c "$text" >"$output.tmp"
mv "$output.tmp" "$output"
