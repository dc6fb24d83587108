// What a Qt developer relies on: layouts, change signals (also across threads), values
// refused, texts too long, non-finite numbers, and writes batched while updates are off.

#include <QCoreApplication>
#include <QMutex>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QThread>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Avisos.h"
#include "CursorDePrueba.h"
#include "DialogosDePrueba.h"
#include "EvalVYR.h"
#include "Graficas.h"
#include "Lienzo.h"
#include "Texto8Bits.h"

namespace {

// How many plots ran: each one that reports progress starts with a report of 0.
struct ContadorDeTrazados {
    explicit ContadorDeTrazados(TGraphVYR& g)
    {
        QObject::connect(&g, &TGraphVYR::OnNotifyProgress, [this](double p) { trazados += p == 0; });
    }
    int trazados = 0;
};

// Records the names of the signals that reach it, in any thread: every change signal
// of a component is connected to Llega(), which takes none of their arguments.
class Receptor : public QObject {
    Q_OBJECT
public:
    // Connects the change signal of every property `o` publishes to Llega().
    void EscuchaAvisos(QObject& o, Qt::ConnectionType tipo)
    {
        const QMetaMethod llega = metaObject()->method(metaObject()->indexOfSlot("Llega()"));
        for (const QMetaProperty& p : PropiedadesPublicadas(*o.metaObject()))
            QObject::connect(&o, p.notifySignal(), this, llega, tipo);
    }
    QStringList Llegados() const
    {
        const QMutexLocker l(&FCerrojo);
        return FLlegados;
    }
    void Anota(const QString& nombre)
    {
        const QMutexLocker l(&FCerrojo);
        FLlegados << nombre;
    }

public Q_SLOTS:
    void Llega() { Anota(QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name())); }

private:
    mutable QMutex FCerrojo;
    QStringList FLlegados;
};

// ---------------------------------------------------------------- layouts

TEST(Convenciones, LaGraficaPideSuTamanoEnUnLayout)
{
    QWidget ventana;
    auto* layout = new QVBoxLayout(&ventana);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* g = new TGraphVYR;
    layout->addWidget(g);
    EXPECT_EQ(g->sizeHint(), QSize(200, 200));
    EXPECT_EQ(g->minimumSizeHint(), QSize(50, 50));
    EXPECT_EQ(g->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(g->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    ventana.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(g->size(), QSize(200, 200));
    ventana.resize(30, 30);  // below the minimum: the layout keeps 50 x 50
    QCoreApplication::processEvents();
    EXPECT_EQ(ventana.minimumSizeHint(), QSize(50, 50));
    ventana.resize(400, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(g->size(), QSize(400, 300));
    EXPECT_EQ(PixelDe(*g, 200, 0), g->DivLines());  // drawn at its new size
}

// ---------------------------------------------------------------- refused values

TEST(Convenciones, LosValoresFueraDeSuTipoSeIgnoranYElDisenadorLoDice)
{
    struct Caso {
        const char* propiedad;
        QVariant valor;
        bool caja;  // in the designer, a box says so (Scale's box is the property editor's)
    };
    const Caso casos[] = {
        {"Precision", 9, true},   {"Precision", -1, true}, {"_Function", 42, true}, {"_Function", 19, true},
        {"_Function", -1, true},  {"DrawWith", 7, true},   {"DrawWith", 2, true},   {"Scale", 0, false},
        {"Scale", 501, false},    {"Scale", -3, false},
    };
    CursorDePrueba cursor;
    for (const bool disenando : {false, true}) {
        for (const Caso& caso : casos) {
            DialogosDePrueba dialogos;
            QWidget padre;
            auto* g = new TGraphVYR(&padre);
            g->SetDesigning(disenando);
            g->setProperty("Precision", TGraphVYR::O_1);
            g->setProperty("_Function", TGraphVYR::_Cos);
            g->setProperty("DrawWith", TGraphVYR::_Points);
            g->setProperty("Scale", 20);
            dialogos.cajas.clear();
            const std::vector<platform::TColor> antes = Marco(*g);
            ContadorDeTrazados contador(*g);
            QSignalSpy avisos(g, g->metaObject()
                                     ->property(g->metaObject()->indexOfProperty(caso.propiedad))
                                     .notifySignal());
            g->setProperty(caso.propiedad, caso.valor);

            const QString donde = QStringLiteral("%1 = %2, designing %3")
                                      .arg(QLatin1String(caso.propiedad), caso.valor.toString())
                                      .arg(disenando);
            EXPECT_EQ(g->Precision(), TGraphVYR::O_1) << qPrintable(donde);
            EXPECT_EQ(g->Incremento(), 0.1) << qPrintable(donde);
            EXPECT_EQ(g->_Function(), TGraphVYR::_Cos) << qPrintable(donde);
            EXPECT_EQ(g->DrawWith(), TGraphVYR::_Points) << qPrintable(donde);
            EXPECT_EQ(g->Scale(), 20) << qPrintable(donde);
            EXPECT_EQ(contador.trazados, 0) << qPrintable(donde);
            EXPECT_EQ(avisos.count(), 0) << qPrintable(donde);
            EXPECT_EQ(Marco(*g), antes) << qPrintable(donde);
            if (disenando && caso.caja) {
                ASSERT_EQ(dialogos.cajas.size(), 1u) << qPrintable(donde);
                EXPECT_EQ(dialogos.cajas[0].mensaje, "Invalid property value");
                EXPECT_EQ(dialogos.cajas[0].tipo, platform::TMsgDlgType::mtError);
            } else {
                EXPECT_TRUE(dialogos.cajas.empty()) << qPrintable(donde);
            }
        }
    }
}

TEST(Convenciones, UnFormularioGuardadoConUnValorFueraDeRangoCargaSinCaja)
{
    DialogosDePrueba dialogos;
    CursorDePrueba cursor;
    QWidget padre;
    auto* g = new TGraphVYR(&padre);
    g->SetDesigning(true);
    g->SetLoading(true);
    g->setProperty("Precision", 9);
    g->SetLoading(false);
    EXPECT_TRUE(dialogos.cajas.empty());
    EXPECT_EQ(g->Precision(), TGraphVYR::O_01);
}

// ---------------------------------------------------------------- texts longer than 200

TEST(Convenciones, UnTextoCuyoCorteCambiaSuSentidoSeRechaza)
{
    DialogosDePrueba dialogos;
    CursorDePrueba cursor;
    const std::string cortado = std::string(196, ' ') + "x+100";  // cut at 200: "x+10"
    const std::string soloBlancos = "x+1" + std::string(247, ' ');  // the cut drops blanks only
    const std::string justo = std::string(195, ' ') + "x+100";     // 200 exactly

    TEvalVYR e;
    int sintaxis = 0;
    QObject::connect(&e, &TEvalVYR::OnErrorSyntax, [&] { ++sintaxis; });
    e.NuevaX(3);
    e.NuevaExpresion("x");
    e.setProperty("_Expresion", QByteArray::fromStdString(cortado));
    EXPECT_TRUE(e._ErrorSyntax());
    EXPECT_TRUE(e._Error());
    EXPECT_TRUE(e._Expresion().empty());
    EXPECT_EQ(e._Result(), 3);  // the earlier result stays, nothing was evaluated
    EXPECT_EQ(sintaxis, 1);
    EXPECT_EQ(EvalVYR::CustomActual.str(), "x");
    e.NuevaExpresion(platform::ACadLeer<EvalVYR::TCadLeer>(QString::fromStdString(cortado)));
    EXPECT_EQ(sintaxis, 2);
    e.NuevaExpresion(justo);
    EXPECT_FALSE(e._ErrorSyntax());
    EXPECT_EQ(e._Result(), 103);
    e.NuevaExpresion(soloBlancos);
    EXPECT_FALSE(e._ErrorSyntax());
    EXPECT_EQ(e._Result(), 4);

    QWidget padre;
    auto* g = new TGraphVYR(&padre);
    int errores = 0;
    QObject::connect(g, &TGraphVYR::OnError, [&] { ++errores; });
    g->setProperty("Custom", QByteArray::fromStdString(justo));
    EXPECT_EQ(g->Custom().str(), justo);
    g->setProperty("Custom", QByteArray::fromStdString(cortado));
    EXPECT_TRUE(g->Custom().empty());
    EXPECT_EQ(errores, 1);
    EXPECT_EQ(Graficas::CustomActual.str(), justo);

    // In the designer: the box, once.
    g->SetDesigning(true);
    g->setProperty("Custom", QByteArray::fromStdString(cortado));
    ASSERT_EQ(dialogos.cajas.size(), 1u);
    EXPECT_EQ(dialogos.cajas[0].mensaje, "Error in expresion");
}

// ---------------------------------------------------------------- non-finite numbers

TEST(Convenciones, UnaXOUnResultadoNoFinitoEsUnFalloDeEjecucion)
{
    constexpr long double inf = std::numeric_limits<long double>::infinity();
    const long double noFinitos[] = {std::numeric_limits<long double>::quiet_NaN(), inf, -inf};
    for (const char* expresion : {"2*x+1", "x", "5", "0*x", "sin(x)"}) {
        for (const long double x : noFinitos) {
            TEvalVYR e;
            std::vector<std::string> eventos;
            QObject::connect(&e, &TEvalVYR::OnErrorExecute, [&] { eventos.push_back("execute"); });
            QObject::connect(&e, &TEvalVYR::OnExpresionResult, [&](long double&) { eventos.push_back("result"); });
            e.NuevaX(2);
            e.NuevaExpresion(expresion);
            ASSERT_FALSE(e._Error()) << expresion;
            const long double bueno = e._Result();
            eventos.clear();
            e.NuevaX(x);
            EXPECT_TRUE(e._ErrorExecute()) << expresion << " at " << static_cast<double>(x);
            EXPECT_TRUE(e._Error());
            EXPECT_EQ(e._Result(), bueno);
            EXPECT_EQ(eventos, std::vector<std::string>{"execute"});
            EXPECT_EQ(e.Evalua(x), 0);
        }
    }

    TGraphVYR g;
    for (const TGraphVYR::TfuncionesVarias f : {TGraphVYR::_Sin, TGraphVYR::_Neg, TGraphVYR::_Atn, TGraphVYR::_Custom}) {
        g.NuevaExpresion("x*2");
        g.NuevaFuncion(f);
        for (const long double x : noFinitos) {
            g.PonErrorPunto(false);
            EXPECT_EQ(g.Evalua(x), 0) << f;
            EXPECT_TRUE(g.ErrorPunto()) << f << " at " << static_cast<double>(x);
        }
        g.PonErrorPunto(false);
        EXPECT_TRUE(std::isfinite(g.Evalua(1)));
        EXPECT_FALSE(g.ErrorPunto());
    }
}

// ---------------------------------------------------------------- change signals

// Writes `otro` to the property and checks that its change signal came once with the
// new value, and that writing it again raises nothing.
void CompruebaAviso(QObject& o, const char* propiedad, const QVariant& otro)
{
    const QMetaObject* mo = o.metaObject();
    const QMetaProperty p = mo->property(mo->indexOfProperty(propiedad));
    ASSERT_TRUE(p.hasNotifySignal()) << propiedad;
    const QMetaMethod senal = p.notifySignal();
    EXPECT_EQ(senal.name(), QByteArray(propiedad) + "Changed");
    QSignalSpy espia(&o, senal);
    ASSERT_TRUE(o.setProperty(propiedad, otro)) << propiedad;
    ASSERT_EQ(espia.count(), 1) << propiedad;
    if (senal.parameterCount() == 1) {
        EXPECT_EQ(espia.at(0).at(0), p.read(&o)) << propiedad;
    }
    o.setProperty(propiedad, otro);
    EXPECT_EQ(espia.count(), 1) << propiedad << " written again";
}

TEST(Convenciones, CadaPropiedadDeLaGraficaAvisaDeSusCambios)
{
    CursorDePrueba cursor;
    QWidget padre;
    auto* g = new TGraphVYR(&padre);
    const QMetaObject* mo = g->metaObject();
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i)
        EXPECT_TRUE(mo->property(i).hasNotifySignal()) << mo->property(i).name();
    CompruebaAviso(*g, "_Function", TGraphVYR::_Custom);
    CompruebaAviso(*g, "Custom", QByteArray("x^2"));
    CompruebaAviso(*g, "WithRadians", false);
    CompruebaAviso(*g, "MiddleLines", QColor(1, 2, 3));
    CompruebaAviso(*g, "DivLines", QColor(4, 5, 6));
    CompruebaAviso(*g, "Background", QColor(7, 8, 9));
    CompruebaAviso(*g, "Points", QColor(10, 11, 12));
    CompruebaAviso(*g, "Scale", 30);
    CompruebaAviso(*g, "Precision", TGraphVYR::O_1);
    CompruebaAviso(*g, "DrawWith", TGraphVYR::_Points);
    CompruebaAviso(*g, "ShowHint", true);
    CompruebaAviso(*g, "WithProgress", false);

    // A refused Custom empties the property: a change; a second refusal is none.
    QSignalSpy custom(g, &TGraphVYR::CustomChanged);
    g->setProperty("Custom", QByteArray("sin(x)+"));
    ASSERT_EQ(custom.count(), 1);
    EXPECT_EQ(custom.at(0).at(0).toByteArray(), QByteArray());
    g->setProperty("Custom", QByteArray("2*"));
    EXPECT_EQ(custom.count(), 1);
}

TEST(Convenciones, LosAvisosDeLaGraficaLleganTrasSuTrabajo)
{
    CursorDePrueba cursor;
    QWidget padre;
    auto* g = new TGraphVYR(&padre);
    g->NuevaFuncion(TGraphVYR::_Custom);
    std::vector<std::string> orden;
    QObject::connect(g, &TGraphVYR::OnNotifyProgress, [&](double p) { if (p == 0) orden.push_back("plot"); });
    QObject::connect(g, &TGraphVYR::OnError, [&] { orden.push_back("error"); });
    QObject::connect(g, &TGraphVYR::CustomChanged, [&](const QByteArray& v) { orden.push_back("changed " + v.toStdString()); });
    g->setProperty("Custom", QByteArray("x"));
    g->setProperty("Custom", QByteArray("x+"));
    EXPECT_EQ(orden, (std::vector<std::string>{"plot", "changed x", "error", "changed "}));
}

TEST(Convenciones, CadaPropiedadDelEvaluadorAvisaDeSusCambiosTrasSusEventos)
{
    TEvalVYR e;
    const QMetaObject* mo = e.metaObject();
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i)
        EXPECT_TRUE(mo->property(i).hasNotifySignal()) << mo->property(i).name();
    CompruebaAviso(e, "x_value", 2.0);
    CompruebaAviso(e, "WithRadians", false);
    CompruebaAviso(e, "_Expresion", QByteArray("x*3"));

    // Every signal of one write, in order: the write's own event first, then the change
    // signals of what changed, in the order of the properties.
    Receptor receptor;
    receptor.EscuchaAvisos(e, Qt::DirectConnection);
    QObject::connect(&e, &TEvalVYR::OnErrorSyntax, [&] { receptor.Anota(QStringLiteral("OnErrorSyntax")); });
    QObject::connect(&e, &TEvalVYR::OnErrorExecute, [&] { receptor.Anota(QStringLiteral("OnErrorExecute")); });
    QObject::connect(&e, &TEvalVYR::OnExpresionResult, [&](long double&) { receptor.Anota(QStringLiteral("OnExpresionResult")); });
    e.NuevaX(4);
    e.NuevaExpresion("x/0");
    e.NuevaExpresion("x/");
    EXPECT_EQ(receptor.Llegados(),
              QStringList({"OnExpresionResult", "x_valueChanged", "_ResultChanged",
                           "OnErrorExecute", "_ExpresionChanged", "_ErrorExecuteChanged", "_ErrorChanged",
                           "OnErrorSyntax", "_ExpresionChanged", "_ErrorSyntaxChanged"}));
}

TEST(Convenciones, ElEvaluadorAvisaUnaVezPorCambio)
{
    TEvalVYR e;
    QSignalSpy resultado(&e, &TEvalVYR::_ResultChanged);
    QSignalSpy error(&e, &TEvalVYR::_ErrorChanged);
    QSignalSpy ejecucion(&e, &TEvalVYR::_ErrorExecuteChanged);
    QSignalSpy sintaxis(&e, &TEvalVYR::_ErrorSyntaxChanged);
    QSignalSpy expresion(&e, &TEvalVYR::_ExpresionChanged);
    QSignalSpy x(&e, &TEvalVYR::x_valueChanged);

    e.NuevaX(0);  // no expression: a failed evaluation, x unchanged
    EXPECT_EQ(x.count(), 0);
    EXPECT_EQ(error.count(), 1);
    EXPECT_EQ(ejecucion.count(), 1);
    e.NuevaExpresion("x+1");  // accepted, evaluated at 0: result 1, flags clear
    EXPECT_EQ(expresion.count(), 1);
    ASSERT_EQ(resultado.count(), 1);
    EXPECT_EQ(resultado.at(0).at(0).toDouble(), 1.0);
    EXPECT_EQ(error.count(), 2);
    EXPECT_EQ(ejecucion.count(), 2);
    e.NuevaExpresion("x+1");  // the same text: no change
    e.setProperty("WithRadians", true);
    EXPECT_EQ(expresion.count(), 1);
    EXPECT_EQ(resultado.count(), 1);
    e.NuevaExpresion("x+");  // refused: expression emptied, syntax and error flags set
    EXPECT_EQ(expresion.count(), 2);
    EXPECT_EQ(sintaxis.count(), 1);
    EXPECT_EQ(error.count(), 3);
    e.NuevaX(5);  // blocked by the refusal: only x changes
    EXPECT_EQ(x.count(), 1);
    EXPECT_EQ(resultado.count(), 1);
    e.NuevaX(std::numeric_limits<long double>::quiet_NaN());
    e.NuevaX(std::numeric_limits<long double>::quiet_NaN());
    EXPECT_EQ(x.count(), 2);  // NaN written twice is one change

    // A handler that writes x inside the result event: each value announced once.
    TEvalVYR f;
    f.NuevaExpresion("x");
    QSignalSpy fx(&f, &TEvalVYR::x_valueChanged);
    QObject::connect(&f, &TEvalVYR::OnExpresionResult, &f, [&f](long double& r) {
        if (r == 1) f.NuevaX(2);
    });
    f.NuevaX(1);
    ASSERT_EQ(fx.count(), 1);
    EXPECT_EQ(fx.at(0).at(0).toDouble(), 2.0);
}

// A thread with an event loop and a receiver living in it.
class HiloReceptor {
public:
    HiloReceptor()
    {
        receptor.moveToThread(&hilo);
        hilo.start();
    }
    ~HiloReceptor()
    {
        hilo.quit();
        hilo.wait();
    }
    QThread hilo;
    QObject receptor;
};

TEST(Convenciones, LosAvisosCruzanAOtroHiloPorUnaConexionEnCola)
{
    CursorDePrueba cursor;
    HiloReceptor otro;
    QWidget padre;
    auto* g = new TGraphVYR(&padre);
    // Every change signal of the graph, queued to a receiver in another thread.
    Receptor receptor;
    receptor.moveToThread(&otro.hilo);
    receptor.EscuchaAvisos(*g, Qt::QueuedConnection);
    QMutex cerrojo;
    // Values with their types queued: the enumerations, QColor, QByteArray.
    QList<QVariant> valores;
    QObject::connect(g, &TGraphVYR::PrecisionChanged, &otro.receptor, [&](TGraphVYR::Tprecision v) {
        const QMutexLocker l(&cerrojo);
        valores << QVariant::fromValue(v);
    }, Qt::QueuedConnection);
    QObject::connect(g, &TGraphVYR::PointsChanged, &otro.receptor, [&](const QColor& v) {
        const QMutexLocker l(&cerrojo);
        valores << v;
    }, Qt::QueuedConnection);
    QObject::connect(g, &TGraphVYR::CustomChanged, &otro.receptor, [&](const QByteArray& v) {
        const QMutexLocker l(&cerrojo);
        valores << v;
    }, Qt::QueuedConnection);

    g->setProperty("Precision", TGraphVYR::O_001);
    g->setProperty("Points", QColor(1, 2, 3));
    g->setProperty("Custom", QByteArray("x"));
    g->setProperty("_Function", TGraphVYR::_Tan);
    g->setProperty("WithRadians", false);
    g->setProperty("MiddleLines", QColor(1, 1, 1));
    g->setProperty("DivLines", QColor(2, 2, 2));
    g->setProperty("Background", QColor(3, 3, 3));
    g->setProperty("Scale", 11);
    g->setProperty("DrawWith", TGraphVYR::_Points);
    g->setProperty("ShowHint", true);
    g->setProperty("WithProgress", false);
    // A call queued to the receivers' thread after every signal: events posted from one
    // thread to another arrive in order, so when it has run, every signal queued before
    // it has arrived, duplicates included.
    std::atomic<bool> todos{false};
    QMetaObject::invokeMethod(&otro.receptor, [&todos] { todos = true; }, Qt::QueuedConnection);
    for (int i = 0; i < 500 && !todos; ++i) QThread::msleep(10);
    EXPECT_TRUE(todos);
    otro.hilo.quit();  // the receiver is destroyed after its thread has stopped
    otro.hilo.wait();
    const QMutexLocker l(&cerrojo);
    EXPECT_EQ(receptor.Llegados(),
              QStringList({"PrecisionChanged", "PointsChanged", "CustomChanged", "_FunctionChanged", "WithRadiansChanged",
                           "MiddleLinesChanged", "DivLinesChanged", "BackgroundChanged", "ScaleChanged",
                           "DrawWithChanged", "ShowHintChanged", "WithProgressChanged"}));
    ASSERT_EQ(valores.size(), 3);
    EXPECT_EQ(valores[0].value<TGraphVYR::Tprecision>(), TGraphVYR::O_001);
    EXPECT_EQ(valores[1].value<QColor>(), QColor(1, 2, 3));
    EXPECT_EQ(valores[2].toByteArray(), QByteArray("x"));
}

// An evaluator that lives in a worker thread hands its results to the GUI thread
// through queued connections: the result event and the change signals.
TEST(Convenciones, UnEvaluadorEnOtroHiloEntregaSusResultados)
{
    QThread hilo;
    auto* e = new TEvalVYR;
    e->moveToThread(&hilo);
    QObject::connect(&hilo, &QThread::finished, e, &QObject::deleteLater);
    hilo.start();

    QObject aqui;
    std::vector<double> resultados, cambios;
    std::vector<bool> errores;
    QObject::connect(e, &TEvalVYR::OnExpresionResult, &aqui, [&](long double& r) { resultados.push_back(static_cast<double>(r)); });
    QObject::connect(e, &TEvalVYR::_ResultChanged, &aqui, [&](double r) { cambios.push_back(r); });
    QObject::connect(e, &TEvalVYR::_ErrorExecuteChanged, &aqui, [&](bool v) { errores.push_back(v); });

    QMetaObject::invokeMethod(e, [e] {
        e->NuevaExpresion("x*x");
        for (int x = 1; x <= 3; ++x) e->NuevaX(x);
        e->NuevaX(3);  // the same result again: an event, no change
        e->NuevaX(std::numeric_limits<long double>::infinity());
        e->NuevaX(2);
    });
    // Then, from the worker thread, a call queued back to this one: it arrives after
    // every signal the work queued before it, so a duplicate signal would be seen.
    bool todos = false;
    QMetaObject::invokeMethod(e, [&aqui, &todos] {
        QMetaObject::invokeMethod(&aqui, [&todos] { todos = true; }, Qt::QueuedConnection);
    });
    for (int i = 0; i < 500 && !todos; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    EXPECT_TRUE(todos);
    hilo.quit();
    hilo.wait();
    EXPECT_EQ(resultados, (std::vector<double>{0, 1, 4, 9, 9, 4}));
    EXPECT_EQ(cambios, (std::vector<double>{1, 4, 9, 4}));
    EXPECT_EQ(errores, (std::vector<bool>{true, false}));
}

// ---------------------------------------------------------------- writes batched

TEST(Convenciones, ConLasActualizacionesApagadasLaGraficaEsperaYDibujaUnaVez)
{
    CursorDePrueba cursor;
    QWidget ventana;
    auto* g = new TGraphVYR(&ventana);
    ventana.resize(300, 300);
    ventana.show();
    QCoreApplication::processEvents();
    ContadorDeTrazados contador(*g);

    g->setUpdatesEnabled(false);
    g->PonEscala(20);
    g->PonPrecision(TGraphVYR::O_1);
    g->PonBackground(0x102030);
    g->NuevaFuncion(TGraphVYR::_Sqr);
    g->PonGraficarCon(TGraphVYR::_Points);
    QCoreApplication::processEvents();
    EXPECT_EQ(contador.trazados, 0);
    EXPECT_EQ(g->Scale(), 20);  // stored all the same

    g->setUpdatesEnabled(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(contador.trazados, 1);
    const std::vector<platform::TColor> juntas = Marco(*g);

    // The same picture as the same writes made one by one.
    QWidget otra;
    auto* h = new TGraphVYR(&otra);
    h->PonEscala(20);
    h->PonPrecision(TGraphVYR::O_1);
    h->PonBackground(0x102030);
    h->NuevaFuncion(TGraphVYR::_Sqr);
    h->PonGraficarCon(TGraphVYR::_Points);
    EXPECT_EQ(juntas, Marco(*h));

    // By default every write still redraws at once, shown or not.
    g->PonEscala(21);
    EXPECT_EQ(contador.trazados, 2);
}

} // namespace

#include "test_conventions.moc"
