#!/usr/bin/env python3
"""Draws the two palette bitmaps of the package as device-independent bitmaps:
32 x 32 pixels, 4 bits per pixel with the 16-colour palette, uncompressed, without a
file header (40-byte header, 64-byte palette, 512 bytes of pixels: 616 bytes).
Run it from this folder to write TEVALVYR.dib and TGRAPHVYR.dib."""
import struct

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


if __name__ == '__main__':
    open('TEVALVYR.dib', 'wb').write(dib(evaluador()))
    open('TGRAPHVYR.dib', 'wb').write(dib(grafica()))
