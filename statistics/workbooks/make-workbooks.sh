#!/bin/sh
# Makes the .xls and the .png of each sample workbook from its flat ODS
# source, with LibreOffice headless (make workbooks). Not part of the build:
# the results are kept in the repository beside their sources.
set -eu
cd "$(dirname "$0")"
if ! command -v soffice >/dev/null 2>&1; then
    echo "make workbooks needs LibreOffice: apt-get install libreoffice-calc-nogui libreoffice-draw-nogui" >&2
    exit 1
fi
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
for source in *.fods; do
    soffice "-env:UserInstallation=file://$profile" --headless --norestore \
        --convert-to "xls:MS Excel 97" --outdir . "$source"
    soffice "-env:UserInstallation=file://$profile" --headless --norestore \
        --convert-to png --outdir . "$source"
done
