// The design-time package through a scripted designer host: the registration calls,
// the editors with their dialogs answered or cancelled, and the palette bitmaps.

#include <QIcon>
#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DialogosDePrueba.h"
#include "EditoresMathVYR.h"
#include "EvalVYR.h"
#include "Graficas.h"
#include "MathVYR.h"

namespace {

// A designer that holds a selection and writes properties directly.
class Anfitrion : public platform::AnfitrionDiseno {
public:
    QList<QObject*> Seleccion() const override { return seleccion; }
    void EscribePropiedad(const QList<QObject*>& componentes, const QByteArray& nombre, const QVariant& valor) override
    {
        // The write goes by name through the meta-object, so it reaches the accessor declared for
        // the property; a name the class does not declare would only add a dynamic property and
        // leave the component's own state alone.
        for (QObject* c : componentes) c->setProperty(nombre.constData(), valor);
    }
    void MuestraError(const QString& mensaje) override { errores.push_back(mensaje); }

    // Plain pointers, not owned: each test keeps its components alive for as long as an editor may
    // use the selection.
    QList<QObject*> seleccion;
    std::vector<QString> errores;
};

// Each test starts from a registry that holds exactly the calls of the two units, evaluator first.
// The indexes in the registration test rest on that order.
class Paquete : public ::testing::Test {
protected:
    Paquete()
    {
        // The registry is shared by the whole process, so it is emptied before the units register;
        // leftover calls would shift the indexes and break the count of six.
        platform::RegistroDiseno::Global().Vacia();
        EvalVYR::Register();
        Graficas::Register();
    }
    ~Paquete() override { platform::RegistroDiseno::Global().Vacia(); }

    // The property editor registered for `propiedad` of the selection's class.
    std::unique_ptr<platform::TPropertyEditor> Editor(const QByteArray& propiedad)
    {
        // The class comes from the first selected object alone, so the selection must not be empty
        // and a mixed one is looked up by its first member. The factory still receives the whole
        // selection.
        const QMetaObject* clase = anfitrion.seleccion.first()->metaObject();
        for (const platform::LlamadaRegistro* l : platform::RegistroDiseno::Global().EditoresDePropiedad(clase))
            if (l->propiedad == propiedad) return l->fabricaPropiedad(anfitrion, anfitrion.seleccion, propiedad);
        // Null when no editor is registered under that name. The tests call Edit() on the result
        // directly, so they may ask only for registered properties.
        return nullptr;
    }
    std::unique_ptr<TGraphVYR> Grafica()
    {
        auto g = std::make_unique<TGraphVYR>();
        g->SetDesigning(true);
        return g;
    }

    // Set respuesta and cancela before calling Edit(), and read entradas (prompts) and cajas
    // (message boxes) after it.
    DialogosDePrueba dialogos;
    Anfitrion anfitrion;
};

TEST_F(Paquete, RegistraEnSuOrdenConSusArgumentos)
{
    const auto& llamadas = platform::RegistroDiseno::Global().Llamadas();
    using L = platform::LlamadaRegistro;
    // ASSERT rather than EXPECT, because the lines below index up to llamadas[5].
    ASSERT_EQ(llamadas.size(), 6u);
    EXPECT_EQ(llamadas[0].tipo, L::Componentes);
    EXPECT_EQ(llamadas[0].pagina, "MathVYR");
    EXPECT_EQ(llamadas[0].clases, QList<const QMetaObject*>{&TEvalVYR::staticMetaObject});
    EXPECT_EQ(llamadas[1].tipo, L::EditorPropiedad);
    EXPECT_EQ(llamadas[1].propiedad, "_Expresion");
    EXPECT_EQ(llamadas[1].editor, "TEditaExpresion");
    // The type is compared as well as the name: both units call their text type TCadLeer, and only
    // the type_index tells one from the other.
    EXPECT_EQ(llamadas[1].tipoCpp, std::type_index(typeid(EvalVYR::TCadLeer)));
    EXPECT_EQ(llamadas[2].tipo, L::Componentes);
    EXPECT_EQ(llamadas[2].clases, QList<const QMetaObject*>{&TGraphVYR::staticMetaObject});
    EXPECT_EQ(llamadas[3].tipo, L::EditorComponente);
    EXPECT_EQ(llamadas[3].editor, "TGraphVYREditor");
    EXPECT_EQ(llamadas[4].tipo, L::EditorPropiedad);
    EXPECT_EQ(llamadas[4].propiedad, "Scale");
    EXPECT_EQ(llamadas[4].tipoPropiedad, "TEscala");
    EXPECT_EQ(llamadas[4].editor, "TEditaEscalaProperty");
    EXPECT_EQ(llamadas[5].propiedad, "Custom");
    EXPECT_EQ(llamadas[5].editor, "TEditaFunctionCustom");
    EXPECT_EQ(llamadas[5].tipoCpp, std::type_index(typeid(Graficas::TCadLeer)));
    // Each unit's text type is its own.
    EXPECT_NE(llamadas[1].tipoCpp, llamadas[5].tipoCpp);
}

TEST_F(Paquete, LaEscalaSeEscribeEnCadaGraficaSeleccionadaSiEstaEnRango)
{
    auto a = Grafica(), b = Grafica();
    // Gives the first graph a scale of its own, so the empty initial text checked in the loop
    // cannot be put down to a graph without a scale.
    a->PonEscala(7);
    anfitrion.seleccion = {a.get(), b.get()};
    struct Caso {
        const char* texto;
        bool cancela;
        // The scale both graphs hold after the row, not only the value typed.
        int escala;
        const char* error;
    };
    // The rows run in order on the same two graphs. The first sets 500; the rejected and cancelled
    // rows must leave it there, which is why they expect 500; the last sets 1, with the blanks
    // around the number ignored. 0 and 501 lie just outside the range, 1 and 500 on its ends.
    const Caso casos[] = {
        {"500", false, 500, nullptr},
        {"0", false, 500, "Value must be between 1 and 500"},
        {"501", false, 500, "Value must be between 1 and 500"},
        {"", false, 500, "'' is not a valid integer value"},
        {"abc", false, 500, "'abc' is not a valid integer value"},
        {"1", true, 500, nullptr},
        {" 1 ", false, 1, nullptr},
    };
    for (const Caso& c : casos) {
        // Emptied for each row, so that a size of 1 means this row reported exactly one error.
        anfitrion.errores.clear();
        dialogos.respuesta = c.texto;
        dialogos.cancela = c.cancela;
        Editor("Scale")->Edit();
        EXPECT_EQ(a->Scale(), c.escala) << c.texto;
        EXPECT_EQ(b->Scale(), c.escala) << c.texto;
        if (c.error) {
            ASSERT_EQ(anfitrion.errores.size(), 1u) << c.texto;
            EXPECT_EQ(anfitrion.errores[0], c.error);
        } else {
            EXPECT_TRUE(anfitrion.errores.empty()) << c.texto;
        }
        EXPECT_EQ(dialogos.entradas.back().titulo, "New Scale");
        EXPECT_EQ(dialogos.entradas.back().indicacion, "Enter Scale (1..500)");
        EXPECT_EQ(dialogos.entradas.back().inicial, "");  // never the current scale
    }
}

TEST_F(Paquete, ElDialogoDeCustomAbreConElUltimoTextoAceptado)
{
    auto a = Grafica();
    auto b = Grafica();
    anfitrion.seleccion = {a.get()};
    dialogos.respuesta = "sin(x)*x";
    Editor("Custom")->Edit();
    EXPECT_EQ(dialogos.entradas.back().titulo, "Enter custom expresion");
    EXPECT_EQ(dialogos.entradas.back().indicacion, "Expresion (with operators ()+-*/^ and constant PI):");
    EXPECT_EQ(dialogos.entradas.back().inicial, "");  // a new graph emptied it
    EXPECT_EQ(a->Custom().str(), "sin(x)*x");

    anfitrion.seleccion = {b.get()};
    // An unclosed parenthesis: the editor must refuse it, leave b empty and keep the last accepted
    // text for the next dialog.
    dialogos.respuesta = "sin(";
    Editor("Custom")->Edit();
    EXPECT_EQ(dialogos.entradas.back().inicial, "sin(x)*x");  // whatever b holds
    EXPECT_TRUE(b->Custom().empty());
    // Counts the boxes of the whole test so far, so it also shows that accepting sin(x)*x opened
    // none.
    ASSERT_EQ(dialogos.cajas.size(), 1u);
    EXPECT_EQ(dialogos.cajas[0].mensaje, "Error in expresion");

    dialogos.cancela = true;
    Editor("Custom")->Edit();
    EXPECT_EQ(dialogos.entradas.back().inicial, "sin(x)*x");

    // Several graphs selected: one confirmed dialog writes all of them.
    dialogos.cancela = false;
    dialogos.respuesta = "x^2";
    anfitrion.seleccion = {a.get(), b.get()};
    Editor("Custom")->Edit();
    EXPECT_EQ(a->Custom().str(), "x^2");
    EXPECT_EQ(b->Custom().str(), "x^2");

    // A text longer than 200 characters is cut.
    dialogos.respuesta = QString(250, QLatin1Char(' ')).replace(0, 1, "x");
    Editor("Custom")->Edit();
    EXPECT_EQ(a->Custom().size(), 200u);
}

TEST_F(Paquete, ElDialogoDeExpresionEvaluaYMuestraElResultado)
{
    TEvalVYR e;
    e.SetDesigning(true);
    // With x = 3 the answer below gives 2*3+1 = 7, a value a double holds exactly, so plain
    // equality is enough.
    e.NuevaX(3);
    // Drops any box shown during the setup, so the result box checked below can come only from
    // Edit().
    dialogos.cajas.clear();
    anfitrion.seleccion = {&e};
    dialogos.respuesta = "2*x+1";
    Editor("_Expresion")->Edit();
    EXPECT_EQ(dialogos.entradas.back().titulo, "Enter expresion");
    EXPECT_EQ(dialogos.entradas.back().inicial, "");
    EXPECT_EQ(e._Result(), 7);
    ASSERT_FALSE(dialogos.cajas.empty());
    EXPECT_EQ(dialogos.cajas.back().mensaje, "Result = 7.00000000");
    dialogos.cancela = true;
    Editor("_Expresion")->Edit();
    EXPECT_EQ(dialogos.entradas.back().inicial, "2*x+1");
}

TEST_F(Paquete, LasDosUnidadesNoSeTocan)
{
    auto g = Grafica();
    g->NuevaExpresion("x+1");
    TEvalVYR e;
    // The statements are interleaved on purpose: creating e must leave the graph unit's text
    // alone, and creating another graph must empty that text without touching the evaluator's x+2.
    EXPECT_EQ(Graficas::CustomActual.str(), "x+1");
    EXPECT_TRUE(EvalVYR::CustomActual.empty());
    e.NuevaExpresion("x+2");
    auto otra = Grafica();
    EXPECT_TRUE(Graficas::CustomActual.empty());
    EXPECT_EQ(EvalVYR::CustomActual.str(), "x+2");
}

TEST_F(Paquete, DobleClicEnUnaGraficaMuestraSuInformacion)
{
    auto g = Grafica();
    g->PonEscala(33);
    const platform::LlamadaRegistro* l = platform::RegistroDiseno::Global().EditorDeComponente(g->metaObject());
    ASSERT_NE(l, nullptr);
    auto editor = l->fabricaComponente(g.get(), anfitrion);
    editor->Edit();
    ASSERT_EQ(dialogos.cajas.size(), 1u);
    EXPECT_EQ(dialogos.cajas[0].tipo, platform::TMsgDlgType::mtInformation);
    EXPECT_TRUE(dialogos.cajas[0].mensaje.contains("graphics"));
    EXPECT_EQ(editor->GetVerbCount(), 0);
    EXPECT_EQ(g->Scale(), 33);
    // The evaluator registers a property editor but no component editor, so the lookup yields
    // null.
    EXPECT_EQ(platform::RegistroDiseno::Global().EditorDeComponente(&TEvalVYR::staticMetaObject), nullptr);
}

TEST(MapasDePaleta, SonDeTreintaYDosPorTreintaYDosEnDieciseisColores)
{
    for (const char* nombre : {"TEVALVYR", "TGRAPHVYR"}) {
        const QByteArray dib = MathVYR::RecursoDeMapa(nombre);
        // 40 bytes of header, 16 palette entries of 4 bytes and 32 rows of 16 bytes (two pixels
        // per byte): 40 + 64 + 512 = 616. The check also guards the reads at fixed offsets below.
        ASSERT_EQ(dib.size(), 616) << nombre;
        // Reads by byte order and not by a cast, so the result is the same on any host and the
        // offset need not be aligned.
        const auto u32 = [&](int i) { return qFromLittleEndian<quint32>(dib.constData() + i); };
        const auto u16 = [&](int i) { return qFromLittleEndian<quint16>(dib.constData() + i); };
        EXPECT_EQ(u32(0), 40u);
        EXPECT_EQ(u32(4), 32u);
        EXPECT_EQ(u32(8), 32u);
        EXPECT_EQ(u16(14), 4u);   // bits per pixel
        EXPECT_EQ(u32(16), 0u);   // uncompressed
        const QImage imagen = MathVYR::MapaDePaleta(nombre);
        ASSERT_FALSE(imagen.isNull()) << nombre;
        EXPECT_EQ(imagen.size(), QSize(32, 32));
    }
    const QImage evaluador = MathVYR::MapaDePaleta("TEVALVYR");
    EXPECT_EQ(QColor(evaluador.pixel(0, 0)), QColor(0, 0, 255));     // the blue frame
    EXPECT_EQ(QColor(evaluador.pixel(16, 4)), QColor(255, 255, 255)); // white inside
    const QImage grafica = MathVYR::MapaDePaleta("TGRAPHVYR");
    EXPECT_EQ(QColor(grafica.pixel(16, 0)), QColor(255, 0, 0));       // the vertical axis
    EXPECT_EQ(QColor(grafica.pixel(1, 1)), QColor(128, 128, 128));    // the grey field
    EXPECT_TRUE(MathVYR::RecursoDeMapa("NADA").isEmpty());
}

// For screens with a device pixel ratio of 2 each picture is drawn again at 64 x 64: the
// frame, the grid and the axes where they are at 32 x 32 and twice as many pixels wide,
// the letters and the curve with detail an enlarged 32 x 32 bitmap cannot have. The
// palette icon holds both sizes.
TEST(MapasDePaleta, TienenUnaVersionAlDobleDeResolucion)
{
    for (const char* nombre : {"TEVALVYR", "TGRAPHVYR"}) {
        SCOPED_TRACE(nombre);
        const QImage simple = MathVYR::MapaDePaleta(nombre);
        const QImage doble = MathVYR::MapaDePaletaDoble(nombre);
        // Must hold before the loop, which reads pixels up to 2 * 31 + 1 = 63 in both directions.
        ASSERT_EQ(doble.size(), QSize(64, 64));
        int finos = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QColor color(simple.pixel(x, y));
                bool uno = true;
                // d walks the 2 x 2 block that stands for one small pixel: d % 2 is the column, d
                // / 2 the row. For (5, 7) that is (10, 14), (11, 14), (10, 15) and (11, 15). uno
                // stays true only if all four match.
                for (int d = 0; d < 4; ++d) uno = uno && doble.pixel(2 * x + d % 2, 2 * y + d / 2) == doble.pixel(2 * x, 2 * y);
                finos += !uno;
                // Blue (the frame) and red (the axes) are lines only: each of their pixels is a
                // block of the same colour, away from the curve and the letters (black), which
                // the finer pixels draw where they are.
                bool cercaDelNegro = false;
                // v runs over the 3 x 3 neighbourhood, with offsets from -1 to 1; v = 4 is the
                // pixel itself.
                for (int v = 0; v < 9; ++v) {
                    const QPoint p(x + v % 3 - 1, y + v / 3 - 1);
                    // valid() has to come first: on the border the neighbourhood reaches outside
                    // the image, as with (-1, -1) for the pixel (0, 0).
                    cercaDelNegro = cercaDelNegro || (simple.valid(p) && QColor(simple.pixel(p)) == QColor(0, 0, 0));
                }
                if (!cercaDelNegro && (color == QColor(0, 0, 255) || color == QColor(255, 0, 0))) {
                    EXPECT_TRUE(uno) << x << "," << y;
                    EXPECT_EQ(QColor(doble.pixel(2 * x, 2 * y)), color) << x << "," << y;
                }
            }
        // A plain enlargement would make every block uniform and leave the count at 0.
        EXPECT_GT(finos, 10);
        EXPECT_EQ(MathVYR::IconoDePaleta(nombre).availableSizes(), (QList<QSize>{QSize(32, 32), QSize(64, 64)}));
    }
    const QImage evaluador = MathVYR::MapaDePaletaDoble("TEVALVYR");
    // Columns 3 and 4 straddle the inner edge of the frame: 0 to 3 at this size are columns 0 and
    // 1 of the small picture.
    EXPECT_EQ(QColor(evaluador.pixel(3, 40)), QColor(0, 0, 255));      // the frame, four pixels wide
    EXPECT_EQ(QColor(evaluador.pixel(4, 40)), QColor(255, 255, 255));  // white inside
    const QImage grafica = MathVYR::MapaDePaletaDoble("TGRAPHVYR");
    EXPECT_EQ(QColor(grafica.pixel(2, 2)), QColor(128, 128, 128));     // the grey field
    EXPECT_EQ(QColor(grafica.pixel(7, 2)), QColor(255, 255, 255));     // a grid line
    EXPECT_TRUE(MathVYR::MapaDePaletaDoble("NADA").isNull());
}

TEST(MetadatosDelPaquete, DescripcionYVersion)
{
    EXPECT_EQ(MathVYR::Descripcion(), "MathVYR Package for Qt Designer6");
    EXPECT_EQ(MathVYR::Version(), "1.0.0.0");
}

} // namespace
