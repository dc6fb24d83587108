#!/usr/bin/env bash
# Makes MathVYR's Debian packages from two builds configured for the prefix /usr:
#   make-debs.sh <Qt 6 build> <Qt 5 build> <output folder>
# The packages are split as Debian splits a Qt library built for both Qt majors:
#   libmathvyr1               the Qt 6 library (libmathvyr.so.1)
#   libmathvyr-dev            its .so link, CMake package and pkg-config file
#   libmathvyr-designer       the Qt Designer 6 plugin with its design-time library
#   qml6-module-mathvyr       the QML module (import MathVYR)
#   libmathvyr-qt5-1          the Qt 5 library (libmathvyr-qt5.so.1)
#   libmathvyr-qt5-dev        its .so link, CMake package and pkg-config file
#   libmathvyr-qt5-designer   the Qt Designer 5 plugin with its design-time library
#   libmathvyr-headers        include/MathVYR, the same for both majors (architecture all)
#   libmathvyr-doc            the HTML reference, the Qt help file and the examples
# Each package's files are those of one install component of one build (the headers
# taken out of the development component). Dependencies on other packages come from the
# binaries (dpkg-shlibdeps); the version is the project's, and the changelog's latest
# entry must carry it.
set -euo pipefail
AQUI=$(cd "$(dirname "$0")" && pwd)
QT6=$(cd "$1" && pwd)
QT5=$(cd "$2" && pwd)
SALIDA=$3

VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$QT6/CMakeCache.txt")
[ -n "$VERSION" ] || { echo "make-debs: no project version in $QT6/CMakeCache.txt" >&2; exit 1; }
for b in "$QT6" "$QT5"; do
  prefijo=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$b/CMakeCache.txt")
  [ "$prefijo" = /usr ] || { echo "make-debs: $b is configured for $prefijo, not /usr" >&2; exit 1; }
done
CHANGELOG_VERSION=$(dpkg-parsechangelog -l "$AQUI/changelog" -S Version)
if [ "$CHANGELOG_VERSION" != "$VERSION" ]; then
  echo "make-debs: the project is at $VERSION but packaging/debian/changelog's latest entry is $CHANGELOG_VERSION" >&2
  exit 1
fi
MAINTAINER=$(dpkg-parsechangelog -l "$AQUI/changelog" -S Maintainer)
ARCH=$(dpkg-architecture -qDEB_HOST_ARCH)

TRABAJO=$(mktemp -d /tmp/mathvyr-debs.XXXXXX)
trap 'rm -rf "$TRABAJO"' EXIT
mkdir -p "$SALIDA"
rm -f "$SALIDA"/*.deb

# The components of both builds, each into its own stage.
for par in "qt6:$QT6" "qt5:$QT5"; do
  mayor=${par%%:*} build=${par#*:}
  for componente in runtime development designer qml documentation; do
    DESTDIR="$TRABAJO/stage/$mayor-$componente" cmake --install "$build" --component "$componente" >/dev/null
    mkdir -p "$TRABAJO/stage/$mayor-$componente"
  done
done
if ! diff -r "$TRABAJO/stage/qt6-development/usr/include" "$TRABAJO/stage/qt5-development/usr/include" >/dev/null; then
  echo "make-debs: the Qt 6 and Qt 5 builds install different headers; one headers package cannot serve both" >&2
  exit 1
fi

# dpkg-shlibdeps reads the source package's control file and, for MathVYR's own
# libraries (not installed on the building machine), shlibs.local.
mkdir -p "$TRABAJO/fuente/debian"
printf 'Source: mathvyr\nMaintainer: %s\n\nPackage: mathvyr\nArchitecture: any\n' "$MAINTAINER" \
  >"$TRABAJO/fuente/debian/control"
cat >"$TRABAJO/fuente/debian/shlibs.local" <<EOF
libmathvyr 1 libmathvyr1 (>= $VERSION)
libmathvyr-qt5 1 libmathvyr-qt5-1 (>= $VERSION)
libmathvyrdesign 1 libmathvyr-designer (>= $VERSION)
libmathvyrdesign-qt5 1 libmathvyr-qt5-designer (>= $VERSION)
EOF

es_elf() { [ "$(head -c 4 "$1" | od -An -c | tr -d ' ')" = '177ELF' ]; }

# paquete <name> <all|any> <section> <extra Depends> <shlibs line or -> <synopsis> <description> [<field lines>]
#   The package's files are already under $TRABAJO/pkg/<name>.
paquete() {
  local nombre=$1 arquitectura=$2 seccion=$3 extra=$4 shlibs=$5 resumen=$6 descripcion=$7 campos=${8:-}
  local raiz="$TRABAJO/pkg/$nombre" f elfs=() depende=""
  [ "$arquitectura" = any ] && arquitectura=$ARCH
  install -D -m 644 "$AQUI/copyright" "$raiz/usr/share/doc/$nombre/copyright"
  gzip -9nc "$AQUI/changelog" >"$raiz/usr/share/doc/$nombre/changelog.gz"
  chmod 644 "$raiz/usr/share/doc/$nombre/changelog.gz"

  # Debian's modes: folders 755, files 644 (shared libraries too); ELF files stripped
  # as Debian strips them.
  find "$raiz" -type d -exec chmod 755 {} +
  find "$raiz" -type f -exec chmod 644 {} +
  while IFS= read -r -d '' f; do
    if es_elf "$f"; then
      strip --remove-section=.comment --remove-section=.note --strip-unneeded "$f"
      elfs+=("$f")
    fi
  done < <(find "$raiz" -type f -print0)

  if [ ${#elfs[@]} -gt 0 ]; then
    local opciones=() l
    for l in "$TRABAJO"/pkg/*/usr/lib/"$(dpkg-architecture -qDEB_HOST_MULTIARCH)"; do opciones+=(-l"$l"); done
    depende=$(cd "$TRABAJO/fuente" && dpkg-shlibdeps -O -x"$nombre" "${opciones[@]}" "${elfs[@]}" 2>"$TRABAJO/shlibdeps.log" |
      sed -n 's/^shlibs:Depends=//p') || { cat "$TRABAJO/shlibdeps.log" >&2; exit 1; }
  fi
  [ -n "$extra" ] && depende="${depende:+$depende, }$extra"

  mkdir -p "$raiz/DEBIAN"
  {
    echo "Package: $nombre"
    echo "Source: mathvyr"
    echo "Version: $VERSION"
    echo "Architecture: $arquitectura"
    echo "Maintainer: $MAINTAINER"
    echo "Installed-Size: $(du -sk --exclude=DEBIAN "$raiz" | cut -f1)"
    [ -n "$depende" ] && echo "Depends: $depende"
    echo "Section: $seccion"
    echo "Priority: optional"
    if [ "$arquitectura" = all ]; then echo "Multi-Arch: foreign"; else echo "Multi-Arch: same"; fi
    [ -n "$campos" ] && printf '%s\n' "$campos"
    echo "Description: $resumen"
    printf '%s\n' "$descripcion" | fold -s -w 78 | sed 's/ *$//; s/^$/./; s/^/ /'
  } >"$raiz/DEBIAN/control"
  if [ "$shlibs" != - ]; then
    printf '%s\n' "$shlibs" >"$raiz/DEBIAN/shlibs"
    echo "activate-noawait ldconfig" >"$raiz/DEBIAN/triggers"
    chmod 644 "$raiz/DEBIAN/shlibs" "$raiz/DEBIAN/triggers"
  fi
  (cd "$raiz" && find . -path ./DEBIAN -prune -o -type f -printf '%P\0' | sort -z | xargs -0 md5sum) >"$raiz/DEBIAN/md5sums"
  chmod 644 "$raiz/DEBIAN/control" "$raiz/DEBIAN/md5sums"
  dpkg-deb --root-owner-group -Zxz --build "$raiz" "$SALIDA/${nombre}_${VERSION}_${arquitectura}.deb" >/dev/null
  echo "  $(basename "$SALIDA/${nombre}_${VERSION}_${arquitectura}.deb")"
}

# toma <package> <stage> [<path under the stage>]: moves files from a stage into a package.
toma() {
  local destino="$TRABAJO/pkg/$1" origen="$TRABAJO/stage/$2" ruta=${3:-}
  mkdir -p "$destino"
  if [ -n "$ruta" ]; then
    mkdir -p "$destino/$(dirname "$ruta")"
    mv "$origen/$ruta" "$destino/$ruta"
  else
    cp -a "$origen/." "$destino/"
  fi
}

toma libmathvyr-headers qt6-development usr/include
rm -rf "$TRABAJO/stage/qt5-development/usr/include"
for par in "qt6:libmathvyr1:libmathvyr-dev:libmathvyr-designer" "qt5:libmathvyr-qt5-1:libmathvyr-qt5-dev:libmathvyr-qt5-designer"; do
  IFS=: read -r mayor runtime dev designer <<<"$par"
  toma "$runtime" "$mayor-runtime"
  toma "$dev" "$mayor-development"
  toma "$designer" "$mayor-designer"
done
toma qml6-module-mathvyr qt6-qml
toma libmathvyr-doc qt6-documentation
# The help file also where Qt Creator looks for the help of the Qt versions it knows
# (Qt's own documentation folder), so that F1 works without registering it by hand;
# the reference in Debian's documentation index (doc-base).
qtdoc=$(sed -n 's/^QT_INSTALL_DOCS://p' <<<"$(qtpaths6 --query)")
mkdir -p "$TRABAJO/pkg/libmathvyr-doc$qtdoc" "$TRABAJO/pkg/libmathvyr-doc/usr/share/doc-base"
ln -s "$(realpath -m --relative-to="$qtdoc" /usr/share/doc/mathvyr/mathvyr.qch)" "$TRABAJO/pkg/libmathvyr-doc$qtdoc/mathvyr.qch"
cat >"$TRABAJO/pkg/libmathvyr-doc/usr/share/doc-base/libmathvyr-doc.mathvyr" <<'EOF2'
Document: mathvyr
Title: MathVYR API reference
Author: the MathVYR developers
Abstract: The reference of MathVYR's C++ classes TEvalVYR and TGraphVYR and of
 its QML types EvalVYR and GraphVYR, with a getting-started page.
Section: Programming/C++

Format: HTML
Index: /usr/share/doc/mathvyr/html/index.html
Files: /usr/share/doc/mathvyr/html/*.html
EOF2

COMUN="MathVYR is a mathematics component package for Qt: TEvalVYR evaluates an expression in x (80-bit long double, degrees or radians, 18 named functions), and TGraphVYR plots y = f(x) on a centred grid, with a built-in or a custom function."
echo "Debian packages of MathVYR $VERSION in $SALIDA:"
paquete libmathvyr1 any libs "" "libmathvyr 1 libmathvyr1 (>= $VERSION)" \
  "mathematics components for Qt 6 - library" "$COMUN

This package holds the shared library for Qt 6 programs."
paquete libmathvyr-qt5-1 any libs "" "libmathvyr-qt5 1 libmathvyr-qt5-1 (>= $VERSION)" \
  "mathematics components for Qt 5 - library" "$COMUN

This package holds the shared library for Qt 5 programs."
paquete libmathvyr-headers all libdevel "" - \
  "mathematics components for Qt - headers" "$COMUN

This package holds the C++ headers (include/MathVYR), common to the Qt 6 and the Qt 5 development packages."
paquete libmathvyr-dev any libdevel "libmathvyr1 (= $VERSION), libmathvyr-headers (= $VERSION), qt6-base-dev" - \
  "mathematics components for Qt 6 - development files" "$COMUN

This package holds what a Qt 6 program builds with: find_package(MathVYR) for CMake and pkg-config mathvyr for qmake and Meson."
paquete libmathvyr-qt5-dev any libdevel "libmathvyr-qt5-1 (= $VERSION), libmathvyr-headers (= $VERSION), qtbase5-dev" - \
  "mathematics components for Qt 5 - development files" "$COMUN

This package holds what a Qt 5 program builds with: find_package(MathVYRQt5) for CMake and pkg-config mathvyr-qt5 for qmake."
paquete libmathvyr-designer any libs "" "libmathvyrdesign 1 libmathvyr-designer (>= $VERSION)" \
  "mathematics components for Qt 6 - Qt Designer plugin" "$COMUN

This package holds the plugin that puts both components in Qt Designer 6's widget box and Qt Creator's form editor, with their editors." \
  "Enhances: designer-qt6, qtcreator"
paquete libmathvyr-qt5-designer any libs "" "libmathvyrdesign-qt5 1 libmathvyr-qt5-designer (>= $VERSION)" \
  "mathematics components for Qt 5 - Qt Designer plugin" "$COMUN

This package holds the plugin that puts both components in Qt Designer 5's widget box, with their editors." \
  "Enhances: qttools5-dev-tools"
paquete qml6-module-mathvyr any libs "qml6-module-qtquick" - \
  "mathematics components for Qt 6 - QML module" "$COMUN

This package holds the QML module MathVYR (import MathVYR): the GraphVYR item and the EvalVYR type, with their entries for Qt Creator's QML designer."
paquete libmathvyr-doc all doc "" - \
  "mathematics components for Qt - API reference and examples" "$COMUN

This package holds the API reference in HTML and as a Qt help file (mathvyr.qch) for Qt Creator and Qt Assistant, and example programs that build against the installed packages, under /usr/share/doc/mathvyr. The help file is also linked into Qt 6's documentation folder, where Qt Creator registers it by itself once it knows the Qt 6 version."
