#!/usr/bin/env python3
"""Draws the two palette bitmaps of the package as device-independent bitmaps:
32 x 32 pixels, 4 bits per pixel with the 16-colour palette, uncompressed, without a
file header (40-byte header, 64-byte palette, 512 bytes of pixels: 616 bytes).
It also draws each picture again at twice the resolution, for screens with a device
pixel ratio of 2: 64 x 64 pixels, 24-bit PNG, the same picture with its lines as wide
as at 32 x 32 (two pixels for one) and its letters and curve drawn with the finer
pixels, not enlarged.
Run it from this folder to write TEVALVYR.dib, TGRAPHVYR.dib, TEVALVYR@2x.png and
TGRAPHVYR@2x.png."""
import math
import struct
import zlib

PALETA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
          (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
          (255, 0, 255), (0, 255, 255), (255, 255, 255)]
NEGRO, GRIS, ROJO, AZUL, BLANCO = 0, 8, 9, 12, 15


def dib(pixeles):
    cabecera = struct.pack('<IiiHHIIiiII', 40, 32, 32, 1, 4, 0, 512, 0, 0, 16, 0)
    paleta = b''.join(bytes((b, g, r, 0)) for r, g, b in PALETA)
    filas = b''
    for y in range(31, -1, -1):  # bottom-up
        fila = pixeles[y]
        filas += bytes((fila[x] << 4) | fila[x + 1] for x in range(0, 32, 2))
    datos = cabecera + paleta + filas
    assert len(datos) == 616
    return datos


# 5 x 7 glyphs of f ( x ).
LETRAS = {
    'f': ['..##.', '.#...', '.#...', '####.', '.#...', '.#...', '.#...'],
    '(': ['...#.', '..#..', '.#...', '.#...', '.#...', '..#..', '...#.'],
    'x': ['.....', '.....', '#...#', '.#.#.', '..#..', '.#.#.', '#...#'],
    ')': ['.#...', '..#..', '...#.', '...#.', '...#.', '..#..', '.#...'],
}


def evaluador():
    p = [[BLANCO] * 32 for _ in range(32)]
    for i in range(32):
        for g in (0, 1):  # a blue frame two pixels wide
            p[g][i] = p[31 - g][i] = p[i][g] = p[i][31 - g] = AZUL
    x0 = 4
    for letra in 'f(x)':
        for fy, fila in enumerate(LETRAS[letra]):
            for fx, c in enumerate(fila):
                if c == '#':
                    p[12 + fy][x0 + fx] = NEGRO
        x0 += 6
    return p


def grafica():
    p = [[GRIS] * 32 for _ in range(32)]
    for i in range(32):
        for k in range(3, 32, 6):
            p[k][i] = p[i][k] = BLANCO  # the grid
    for i in range(32):
        p[16][i] = p[i][16] = ROJO  # the axes
    for x in range(32):  # a curve rising from left to right
        y = 28 - int(24 * (x / 31) ** 2)
        p[y][x] = NEGRO
        if x:
            ya = 28 - int(24 * ((x - 1) / 31) ** 2)
            for yy in range(min(y, ya), max(y, ya) + 1):
                p[yy][x] = NEGRO
    return p


# ---- twice the resolution: colours as (r, g, b)

def png(pixeles):
    lado = len(pixeles)
    crudo = b''.join(b'\x00' + bytes(c for rgb in fila for c in rgb) for fila in pixeles)

    def bloque(tipo, datos):
        return struct.pack('>I', len(datos)) + tipo + datos + struct.pack('>I', zlib.crc32(tipo + datos))

    return (b'\x89PNG\r\n\x1a\n' + bloque(b'IHDR', struct.pack('>IIBBBBB', lado, lado, 8, 2, 0, 0, 0)) +
            bloque(b'IDAT', zlib.compress(crudo, 9)) + bloque(b'IEND', b''))


# 10 x 14 glyphs of f ( x ), strokes two pixels wide, drawn for the finer pixels.
LETRAS2 = {
    'f': ['.....####.', '....##..##', '...##.....', '...##.....', '...##.....', '...##.....', '.########.',
          '.########.', '...##.....', '...##.....', '...##.....', '...##.....', '...##.....', '...##.....'],
    '(': ['......##..', '.....##...', '....##....', '...##.....', '...##.....', '..##......', '..##......',
          '..##......', '..##......', '...##.....', '...##.....', '....##....', '.....##...', '......##..'],
    'x': ['..........', '..........', '..........', '..........', '..........', '##......##', '.##....##.',
          '..##..##..', '...####...', '....##....', '...####...', '..##..##..', '.##....##.', '##......##'],
}
LETRAS2[')'] = [fila[::-1] for fila in LETRAS2['(']]


def color(indice):
    return PALETA[indice]


def evaluador2():
    p = [[color(BLANCO)] * 64 for _ in range(64)]
    for i in range(64):
        for g in range(4):  # the blue frame, as wide as at 32 x 32
            p[g][i] = p[63 - g][i] = p[i][g] = p[i][63 - g] = color(AZUL)
    x0 = 8
    for letra in 'f(x)':
        for fy, fila in enumerate(LETRAS2[letra]):
            for fx, c in enumerate(fila):
                if c == '#':
                    p[24 + fy][x0 + fx] = color(NEGRO)
        x0 += 12
    return p


def mezcla(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def grafica2():
    p = [[color(GRIS)] * 64 for _ in range(64)]
    for i in range(64):
        for k in range(3, 32, 6):
            for d in (0, 1):
                p[2 * k + d][i] = p[i][2 * k + d] = color(BLANCO)  # the grid
    for i in range(64):
        for d in (0, 1):
            p[32 + d][i] = p[i][32 + d] = color(ROJO)  # the axes
    # The curve of the 32 x 32 picture, y = 28 - 24 (x / 31)^2 through the pixel
    # centres, drawn as a smooth line about two fine pixels wide.
    muestras = []
    for n in range(0, 31 * 64 + 1):
        x = n / 64
        muestras.append((2 * x + 1, 2 * (28 - 24 * (x / 31) ** 2) + 1))
    for fy in range(64):
        for fx in range(64):
            cx, cy = fx + 0.5, fy + 0.5
            d = min(math.hypot(cx - mx, cy - my) for mx, my in muestras if abs(mx - cx) < 3)
            cubierto = min(1.0, max(0.0, 1.6 - d))
            if cubierto > 0:
                p[fy][fx] = mezcla(p[fy][fx], color(NEGRO), cubierto)
    return p


if __name__ == '__main__':
    open('TEVALVYR.dib', 'wb').write(dib(evaluador()))
    open('TGRAPHVYR.dib', 'wb').write(dib(grafica()))
    open('TEVALVYR@2x.png', 'wb').write(png(evaluador2()))
    open('TGRAPHVYR@2x.png', 'wb').write(png(grafica2()))
