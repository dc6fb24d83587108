// TGraphVYR: the pixels of a plot (grid, curve, edges, failed points), progress
// reports and the presentation of the frame.

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cstdint>
#include <cmath>
#include <set>
#include <vector>

#include "CursorDePrueba.h"
#include "Graficas.h"
#include "GraficasDatos.h"
#include "Lienzo.h"

namespace {

constexpr platform::TColor Fondo = 0x000000, Ejes = 0x0000FF, Rejilla = 0xFF0000, Curva = 0xFFFFFF;

std::vector<int> Serie(int desde, int hasta, int paso)
{
    std::vector<int> v;
    for (int i = desde; paso > 0 ? i <= hasta : i >= hasta; i += paso) v.push_back(i);
    return v;
}

class Trazado : public ::testing::Test {
protected:
    void Tamano(int w, int h) { g.resize(w, h); }
    CursorDePrueba cursor;
    TGraphVYR g;
};

TEST_F(Trazado, LaRejillaCaeEnCadaUnidadAlrededorDeLosEjes)
{
    Tamano(729, 393);
    g.NuevaFuncion(TGraphVYR::_Custom);  // empty Custom: no curve
    g.PonEscala(20);
    // Row 100 is on no horizontal line: the columns there are the vertical lines.
    std::vector<int> esperadas = Serie(4, 344, 20);
    const std::vector<int> derecha = Serie(384, 724, 20);
    esperadas.insert(esperadas.end(), derecha.begin(), derecha.end());
    EXPECT_EQ(ColumnasCon(g, 100, Rejilla), esperadas);
    EXPECT_EQ(ColumnasCon(g, 100, Ejes), std::vector<int>{364});
    std::vector<int> filas = Serie(16, 176, 20);
    const std::vector<int> abajo = Serie(216, 376, 20);
    filas.insert(filas.end(), abajo.begin(), abajo.end());
    EXPECT_EQ(FilasCon(g, 100, Rejilla), filas);
    EXPECT_EQ(FilasCon(g, 100, Ejes), std::vector<int>{196});
    // The vertical axis covers rows 0..H-1 but for the 18 grid rows drawn across it.
    EXPECT_EQ(FilasCon(g, 364, Ejes).size(), 393u - 18u);
    EXPECT_EQ(Cuenta(g, Curva), 0);
}

TEST_F(Trazado, ConEscala1SoloHayFondoYEjes)
{
    Tamano(101, 51);
    g.NuevaFuncion(TGraphVYR::_Custom);  // empty Custom: no curve
    g.PonEscala(1);
    EXPECT_EQ(Cuenta(g, Rejilla), 0);
    EXPECT_EQ(Cuenta(g, Ejes), 101 + 51 - 1);
    EXPECT_EQ(Cuenta(g, Fondo), 101 * 51 - (101 + 51 - 1));
}

// The last report of a plot is 100 exactly, never more, however far past the right
// edge the offset after the last sample lies (up to a whole increment: 50 pixels at
// Scale 500 and O_1), and on the recoloured picture too.
TEST_F(Trazado, ElUltimoInformeEsCienExacto)
{
    const struct {
        int ancho, escala;
        TGraphVYR::Tprecision precision;
    } casos[] = {{300, 10, TGraphVYR::O_01}, {230, 500, TGraphVYR::O_1}, {201, 37, TGraphVYR::O_1},
                 {97, 3, TGraphVYR::O_001}};
    for (const auto& c : casos) {
        Tamano(c.ancho, 60);
        g.PonEscala(static_cast<TGraphVYR::TEscala>(c.escala));
        std::vector<double> informes;
        const auto conexion = QObject::connect(&g, &TGraphVYR::OnNotifyProgress, [&](double p) { informes.push_back(p); });
        g.PonPrecision(c.precision);
        g.PonPoints(0x123456);  // a restyle replays the same reports
        g.PonPoints(0xFFFFFF);
        QObject::disconnect(conexion);
        ASSERT_FALSE(informes.empty());
        for (double p : informes) EXPECT_LE(p, 100.0) << c.escala;
        EXPECT_EQ(informes.back(), 100.0) << c.escala;
        EXPECT_EQ(std::count(informes.begin(), informes.end(), 100.0), 3) << c.escala;
    }
}

TEST_F(Trazado, UnaFuncionPropiaVaciaNoDibujaCurvaNiInformaProgreso)
{
    Tamano(200, 100);
    std::vector<double> informes;
    QObject::connect(&g, &TGraphVYR::OnNotifyProgress, [&](double p) { informes.push_back(p); });
    g.NuevaFuncion(TGraphVYR::_Custom);
    EXPECT_EQ(Cuenta(g, Curva), 0);
    EXPECT_TRUE(informes.empty());
    EXPECT_EQ(cursor.Trazados(), 1);
}

TEST_F(Trazado, LaRaizEmpiezaEnElCentro)
{
    Tamano(200, 100);
    g.NuevaFuncion(TGraphVYR::_Sqrt);
    for (int x = 0; x < 100; ++x) ASSERT_TRUE(FilasCon(g, x, Curva).empty()) << x;
    const auto centro = FilasCon(g, 100, Curva);
    ASSERT_FALSE(centro.empty());
    EXPECT_LE(centro.front(), 50);
    // sqrt(9) * 10 above the axis; the accumulated offset lands just short of x = 9.
    EXPECT_EQ(FilasCon(g, 190, Curva), std::vector<int>{19});
}

TEST_F(Trazado, EnCadaPoloDeLaTangenteUnaLineaCruzaLaVista)
{
    Tamano(200, 100);
    g.NuevaFuncion(TGraphVYR::_Tan);
    // Poles at x = +-pi/2, +-3pi/2, +-5pi/2, near columns 115, 84, 147, 52, 178, 21. At
    // each one the curve is drawn up to row 0, and the next sample, below the view, is
    // joined to that edge point: one line crosses the whole view to row 2cy (100,
    // clipped to 99) within the three columns before the pole.
    for (int polo : {115, 84, 147, 52, 178, 21}) {
        std::set<int> filas;
        for (int x = polo - 2; x <= polo; ++x)
            for (int y : FilasCon(g, x, Curva)) filas.insert(y);
        EXPECT_EQ(filas.size(), 99u) << polo;
        EXPECT_EQ(*filas.rbegin(), 99) << polo;
    }
    EXPECT_EQ(FilasCon(g, 100, Curva).size(), 1u);
}

TEST_F(Trazado, ElCuadradoEntraSinSegmentoDesdeElBordeYSaleConUno)
{
    // Visible while 20 x^2 <= 50: columns 68.4 to 131.6.
    Tamano(200, 100);
    g.PonEscala(20);
    g.NuevaFuncion(TGraphVYR::_Sqr);
    for (int x = 0; x < 200; ++x) {
        const bool hay = !FilasCon(g, x, Curva).empty();
        EXPECT_EQ(hay, x >= 68 && x <= 131) << x;
    }
    // Entering on the left at the first visible sample, just below the edge; leaving
    // on the right with the line from column 131's anchor to the edge row 0 (its end
    // point not drawn).
    EXPECT_EQ(FilasCon(g, 68, Curva), std::vector<int>{0});
    EXPECT_EQ(FilasCon(g, 131, Curva), (std::vector<int>{1, 2}));
    EXPECT_EQ(FilasCon(g, 100, Curva), std::vector<int>{50});

    g.PonGraficarCon(TGraphVYR::_Points);
    const long puntos = Cuenta(g, Curva);
    EXPECT_GT(puntos, 100);
    EXPECT_LE(puntos, 317);  // at most one pixel per visible sample
    for (int x = 0; x < 200; ++x) EXPECT_EQ(!FilasCon(g, x, Curva).empty(), x >= 68 && x <= 131) << x;
}

TEST_F(Trazado, UnPuntoFallidoAisladoNoCortaLaLinea)
{
    // x/x fails at exactly x = 0: with a step of one pixel a sample falls there.
    Tamano(200, 100);
    g.PonPrecision(TGraphVYR::O_1);
    g.NuevaExpresion("x/x");
    g.NuevaFuncion(TGraphVYR::_Custom);
    EXPECT_EQ(ColumnasCon(g, 40, Curva), Serie(0, 198, 1));
    EXPECT_EQ(Cuenta(g, Curva), 199);
}

TEST_F(Trazado, ElProgresoEmpiezaEnCeroYCambiaDeParteEntera)
{
    Tamano(300, 100);
    std::vector<double> informes;
    std::vector<platform::TColor> fondoDuranteElTrazado;
    QObject::connect(&g, &TGraphVYR::OnNotifyProgress, [&](double p) {
        informes.push_back(p);
        fondoDuranteElTrazado.push_back(PixelDe(g, 1, 1));
    });
    g.PonBackground(0x00FF00);
    ASSERT_GT(informes.size(), 50u);
    EXPECT_EQ(informes.front(), 0);
    for (std::size_t i = 1; i < informes.size(); ++i) EXPECT_GT(std::trunc(informes[i]), std::trunc(informes[i - 1]));
    EXPECT_GE(informes.back(), 100);
    EXPECT_LT(informes.back(), 101);
    // Every report comes before the new frame reaches the control.
    for (platform::TColor c : fondoDuranteElTrazado) EXPECT_NE(c, 0x00FF00u);
    EXPECT_EQ(PixelDe(g, 1, 1), 0x00FF00u);

    informes.clear();
    g.setWithProgress(false);
    g.PonPoints(0x123456);
    EXPECT_TRUE(informes.empty());
}

TEST_F(Trazado, CasosExtremosDibujanSinFallar)
{
    struct Caso {
        int w, h, escala;
        TGraphVYR::Tprecision precision;
        TGraphVYR::TfuncionesVarias funcion;
    };
    const Caso casos[] = {
        {729, 393, 500, TGraphVYR::O_0001, TGraphVYR::_Tan},
        {729, 393, 1, TGraphVYR::O_0001, TGraphVYR::_Csc},
        {1, 1, 10, TGraphVYR::O_1, TGraphVYR::_Sin},
        {3, 1000, 250, TGraphVYR::O_1, TGraphVYR::_Exp},
        {1000, 3, 2, TGraphVYR::O_001, TGraphVYR::_Log},
        {50, 50, 10, TGraphVYR::O_1, TGraphVYR::_Custom},
    };
    g.NuevaExpresion("1/0+x");  // fails everywhere
    for (const Caso& c : casos) {
        Tamano(c.w, c.h);
        g.PonEscala(static_cast<TGraphVYR::TEscala>(c.escala));
        g.PonPrecision(c.precision);
        cursor.Olvida();
        g.NuevaFuncion(c.funcion);
        EXPECT_EQ(cursor.cambios, (std::vector<platform::TCursor>{platform::crHourGlass, platform::crDefault}));
        // A whole frame of the control's size, in the plot's four colours only, with the
        // axes through the centre where the curve does not cover them.
        EXPECT_NE(PixelDe(g, c.w - 1, c.h - 1), 0xFFFFFFFFu) << c.w << " x " << c.h;
        EXPECT_EQ(PixelDe(g, c.w, 0), 0xFFFFFFFFu) << c.w << " x " << c.h;
        EXPECT_EQ(PixelDe(g, 0, c.h), 0xFFFFFFFFu) << c.w << " x " << c.h;
        EXPECT_EQ(Cuenta(g, Fondo) + Cuenta(g, Ejes) + Cuenta(g, Rejilla) + Cuenta(g, Curva), long{c.w} * c.h)
            << c.w << " x " << c.h;
        const std::vector<int> ejeVertical = FilasCon(g, c.w / 2, Ejes), ejeHorizontal = ColumnasCon(g, c.h / 2, Ejes);
        EXPECT_FALSE(ejeVertical.empty() && ejeHorizontal.empty()) << c.w << " x " << c.h;
        for (int x = 0; x < c.w; ++x) {
            if (x == c.w / 2) continue;
            const std::vector<int> filas = FilasCon(g, x, Ejes);
            EXPECT_TRUE(filas.empty() || filas == std::vector<int>{c.h / 2}) << x;
        }
        if (c.funcion == TGraphVYR::_Custom) {
            EXPECT_EQ(Cuenta(g, Curva), 0);  // 1/0+x fails everywhere
        }
    }
}

// The frame a setter composes reaches the screen through a paint that only presents it:
// what the window system holds (read from the screen, which paints nothing) is the new
// frame after one plot.
TEST_F(Trazado, ElMarcoCompuestoSeMuestraSinTrazarOtraVez)
{
    Tamano(120, 80);
    g.show();
    QApplication::processEvents();
    cursor.Olvida();
    g.PonBackground(0x00FF00);
    QApplication::processEvents();
    const QImage enPantalla = g.screen()->grabWindow(g.winId()).toImage();
    ASSERT_FALSE(enPantalla.isNull());
    EXPECT_EQ(enPantalla.pixel(1, 1), 0xFF00FF00u);
    EXPECT_EQ(cursor.Trazados(), 1);  // the setter's plot; its paint only presents it
}

// A paint request with no new frame redraws, as the window system asks: a grab and a
// repaint each plot once.
TEST_F(Trazado, UnaPeticionDePinturaSinMarcoNuevoTrazaOtraVez)
{
    Tamano(120, 80);
    g.show();
    QApplication::processEvents();
    g.PonBackground(0x00FF00);
    QApplication::processEvents();
    cursor.Olvida();
    const QImage visto = g.grab().toImage();
    EXPECT_EQ(visto.pixel(1, 1), 0xFF00FF00u);
    EXPECT_EQ(cursor.Trazados(), 1);

    cursor.Olvida();
    g.repaint();
    EXPECT_EQ(cursor.Trazados(), 1);
}

} // namespace

namespace {

// What one plot leaves behind: every pixel, every progress report with the
// point-failure flag a handler sees at it, every cursor change and the flag at the end.
struct Resultado {
    std::vector<platform::TColor> pixeles;
    std::vector<double> progreso;
    std::vector<bool> errorAlAvisar;
    std::vector<platform::TCursor> cursores;
    bool errorPunto = false;
};

struct Caso {
    TGraphVYR::TfuncionesVarias funcion;
    const char* propia;
    int escala;
    TGraphVYR::Tprecision precision;
    int ancho, alto;
    TGraphVYR::TGraficarCon modo;
    bool radianes;
};

// Gives g the size and properties of case c, plotting on `hilos` threads.
void Prepara(TGraphVYR& g, const Caso& c, int hilos)
{
    PonHilosDeTrazado(g, hilos);
    g.resize(c.ancho, c.alto);
    g.NuevaExpresion(c.propia);
    g.CambiaRadianes(c.radianes);
    g.PonEscala(static_cast<TGraphVYR::TEscala>(c.escala));
    g.PonPrecision(c.precision);
    g.PonGraficarCon(c.modo);
    g.NuevaFuncion(c.funcion);
}

// The plot of case c on `hilos` threads, drawn by a new graph or by `grafica` (one
// with no size yet). The writes that prepare the graph plot it without a progress
// handler, and showing it then replays the reports from the picture; with
// `sinRepeticion` the function is written again once the handler is connected, so that
// the reports of a plot being made come first.
Resultado Traza(const Caso& c, int hilos, TGraphVYR* grafica = nullptr, bool sinRepeticion = false)
{
    CursorDePrueba cursor;
    TGraphVYR propia;
    TGraphVYR& g = grafica ? *grafica : propia;
    Prepara(g, c, hilos);
    if (sinRepeticion) g.NuevaFuncion(c.funcion == TGraphVYR::_Sin ? TGraphVYR::_Cos : TGraphVYR::_Sin);
    Resultado r;
    QObject::connect(&g, &TGraphVYR::OnNotifyProgress, [&r, &g](double p) {
        r.progreso.push_back(p);
        r.errorAlAvisar.push_back(g.ErrorPunto());
    });
    if (sinRepeticion) g.NuevaFuncion(c.funcion);
    cursor.Olvida();
    g.MuestraGrafica();
    r.cursores = cursor.cambios;
    r.errorPunto = g.ErrorPunto();
    r.pixeles = Marco(g);
    return r;
}

} // namespace

// A plot sampled on several threads draws the same frame as the one-core plot and
// reports the same progress values in the same order, with the same point-failure flag
// at each report and at the end and the same cursor changes: for built-in and custom functions (failing
// points included), every precision, small and large controls and both styles. Two and
// three threads, and blocks that end inside the control.
TEST(TrazadoParalelo, DibujaLoMismoQueUnSoloNucleo)
{
    using G = TGraphVYR;
    const Caso casos[] = {
        {G::_Sin, "", 20, G::O_0001, 729, 393, G::_Lines, true},
        {G::_Tan, "", 5, G::O_001, 729, 393, G::_Lines, true},
        {G::_Log, "", 10, G::O_0001, 400, 300, G::_Points, true},
        {G::_Sqrt, "", 1, G::O_01, 1500, 200, G::_Lines, true},
        {G::_Asn, "", 37, G::O_0001, 333, 333, G::_Lines, false},
        {G::_Cot, "", 200, G::O_0001, 1200, 800, G::_Lines, true},
        {G::_Cos, "", 300, G::O_0001, 1200, 800, G::_Lines, false},
        {G::_Exp, "", 3, G::O_1, 2, 2, G::_Points, true},
        {G::_Custom, "sin(x)*x", 20, G::O_0001, 729, 393, G::_Lines, true},
        {G::_Custom, "1/x", 50, G::O_0001, 640, 480, G::_Lines, true},
        {G::_Custom, "log(x)^2-sqrt(x)", 15, G::O_001, 501, 301, G::_Points, true},
        {G::_Custom, "x^x", 100, G::O_0001, 300, 300, G::_Lines, true},
        {G::_Custom, "tan(x)*cos(x)", 8, G::O_0001, 1000, 100, G::_Lines, false},
        {G::_Custom, "exp(x*x)", 2, G::O_0001, 800, 600, G::_Lines, true},
    };
    for (const Caso& c : casos) {
        const Resultado uno = Traza(c, 1, nullptr, true);
        for (int hilos : {2, 3}) {
            const Resultado varios = Traza(c, hilos, nullptr, true);
            const std::string que = std::string(c.propia) + " function " + std::to_string(c.funcion) + " scale " +
                                    std::to_string(c.escala) + " threads " + std::to_string(hilos);
            EXPECT_TRUE(varios.pixeles == uno.pixeles) << que;
            EXPECT_EQ(varios.progreso, uno.progreso) << que;
            EXPECT_EQ(varios.errorAlAvisar, uno.errorAlAvisar) << que;
            EXPECT_EQ(varios.cursores, uno.cursores) << que;
            EXPECT_EQ(varios.errorPunto, uno.errorPunto) << que;
        }
        if (c.ancho > 2) {
            EXPECT_GT(std::count(uno.pixeles.begin(), uno.pixeles.end(), Curva), 0) << c.propia << c.funcion;
        }
    }
}

// A write that changes only colours recolours the picture already made: the frame, the
// progress reports, the cursor changes and the point-failure flag are those of a new
// plot with the same properties, also when two of the old colours were equal (a pixel's
// colour then no longer tells which layer drew it) and when the flag was changed between
// the writes.
TEST(Retoque, UnCambioDeColorDaLoMismoQueUnTrazadoNuevo)
{
    using G = TGraphVYR;
    const Caso casos[] = {
        {G::_Custom, "1/x", 50, G::O_001, 320, 200, G::_Lines, true},
        {G::_Custom, "sqrt(x)*sin(x)", 20, G::O_001, 301, 151, G::_Points, true},
        {G::_Tan, "", 12, G::O_01, 250, 250, G::_Lines, false},
    };
    struct Colores {
        platform::TColor fondo, ejes, rejilla, curva;
    };
    const Colores pasos[] = {
        {0x102030, 0x00FF00, 0x808080, 0x0000FF},
        {0x102030, 0x00FF00, 0x808080, 0x102030},  // the curve in the background's colour
        {0xFFFFFF, 0x000001, 0x000002, 0x000003},
        {0x123456, 0x123456, 0x123456, 0x123456},  // one colour for all
        {0x000000, 0x0000FF, 0xFF0000, 0xFFFFFF},
        // Bits above RGB: a colour is the RGB value it draws, so a curve of 0xFF000000 on
        // black is black on black, and the white that follows must draw it again.
        {0x000000, 0x0000FF, 0xFF0000, 0xFF000000},
        {0x000000, 0x0000FF, 0xFF0000, 0xFFFFFF},
        {0x7F000000, 0x0000FF, 0x010000FF, 0xFFFFFF},
        {0x000000, 0x0000FF, 0xFF0000, 0xFFFFFF},
    };
    for (const Caso& c : casos) {
        std::vector<Resultado> esperados;
        for (const Colores& k : pasos) {
            TGraphVYR nuevo;  // colours first: with no area nothing is drawn before the size
            nuevo.PonBackground(k.fondo);
            nuevo.PonDivLines(k.ejes);
            nuevo.PonMiddleLines(k.rejilla);
            nuevo.PonPoints(k.curva);
            esperados.push_back(Traza(c, 1, &nuevo));
        }
        CursorDePrueba cursor;
        TGraphVYR g;
        Prepara(g, c, 1);
        Resultado r;
        QObject::connect(&g, &TGraphVYR::OnNotifyProgress, [&r](double p) { r.progreso.push_back(p); });
        for (std::size_t i = 0; i < std::size(pasos); ++i) {
            const Colores& k = pasos[i];
            const Resultado& esperado = esperados[i];
            g.PonBackground(k.fondo);
            g.PonDivLines(k.ejes);
            g.PonMiddleLines(k.rejilla);

            g.PonErrorPunto(!esperado.errorPunto);
            r.progreso.clear();
            cursor.Olvida();
            g.PonPoints(k.curva);
            const std::string que = std::string(c.propia) + " function " + std::to_string(c.funcion) +
                                    " background " + std::to_string(k.fondo) + " points " + std::to_string(k.curva);
            EXPECT_TRUE(Marco(g) == esperado.pixeles) << que;
            EXPECT_EQ(r.progreso, esperado.progreso) << que;
            EXPECT_EQ(cursor.cambios, esperado.cursores) << que;
            EXPECT_EQ(g.ErrorPunto(), esperado.errorPunto) << que;
        }
    }
}

// A colour with bits above RGB, through TColor or through a QColor with alpha, is
// stored, read back and announced as the RGB value it draws: writing that RGB value
// afterwards is no change.
TEST(Retoque, UnColorEsSuValorRgb)
{
    TGraphVYR g;
    std::vector<QColor> avisados;
    QObject::connect(&g, &TGraphVYR::PointsChanged, [&](const QColor& c) { avisados.push_back(c); });
    g.PonPoints(0xFF123456);
    EXPECT_EQ(g.Points(), 0x123456u);
    EXPECT_EQ(g.pointsColor(), QColor(0x56, 0x34, 0x12));
    g.PonPoints(0x123456);
    g.setPoints(QColor(0x56, 0x34, 0x12, 0x80));
    EXPECT_EQ(g.Points(), 0x123456u);
    g.PonBackground(0x02000000);
    EXPECT_EQ(g.Background(), 0u);
    ASSERT_EQ(avisados.size(), 1u);
    EXPECT_EQ(avisados[0], QColor(0x56, 0x34, 0x12));
}

// The caller's floating-point settings (rounding upward, the x87 unit at 53 bits, SSE
// flushing denormals to zero) change neither the frame of a plot, on one core or many,
// nor a point's value, and they are the caller's again afterwards.
TEST(AjustesFlotantes, ElMarcoEsElDeLosAjustesDelMotor)
{
    using G = TGraphVYR;
    const Caso casos[] = {
        {G::_Custom, "x^2/7-sqrt(x)+sin(x)", 40, G::O_001, 320, 240, G::_Lines, true},
        {G::_Log, "", 25, G::O_001, 300, 200, G::_Lines, true},
        {G::_Sin, "", 30, G::O_0001, 300, 200, G::_Points, false},
    };
    for (const Caso& c : casos) {
        for (int hilos : {1, 2}) {
            const Resultado normal = Traza(c, hilos);
            const int redondeo = std::fegetround();
            std::uint16_t x87, x87Propio = 0x027F;  // 53-bit precision, every exception masked
            std::uint32_t sse, ssePropio;
            __asm__ volatile("fnstcw %0" : "=m"(x87));
            __asm__ volatile("stmxcsr %0" : "=m"(sse));
            __asm__ volatile("fldcw %0" : : "m"(x87Propio));
            std::fesetround(FE_UPWARD);  // both units
            __asm__ volatile("stmxcsr %0" : "=m"(ssePropio));
            ssePropio |= 0x8040;  // flush to zero, denormals are zero
            __asm__ volatile("ldmxcsr %0" : : "m"(ssePropio));
            const Resultado otro = Traza(c, hilos);
            std::uint16_t x87Despues;
            std::uint32_t sseDespues;
            __asm__ volatile("fnstcw %0" : "=m"(x87Despues));
            __asm__ volatile("stmxcsr %0" : "=m"(sseDespues));
            __asm__ volatile("fldcw %0" : : "m"(x87));
            __asm__ volatile("ldmxcsr %0" : : "m"(sse));
            std::fesetround(redondeo);
            const std::string que = std::string(c.propia) + " function " + std::to_string(c.funcion) + " threads " +
                                    std::to_string(hilos);
            EXPECT_TRUE(otro.pixeles == normal.pixeles) << que;
            EXPECT_EQ(otro.progreso, normal.progreso) << que;
            EXPECT_EQ(otro.errorPunto, normal.errorPunto) << que;
            EXPECT_EQ(x87Despues & 0x0F3F, 0x0A3F) << que;  // upward, 53 bits: the caller's
            EXPECT_EQ(sseDespues & ~0x3Fu, (ssePropio & ~0x3Fu)) << que;
        }
    }
}
