// The QML module's remaining properties and its designer files: showHint, withProgress,
// the colour and radians change signals, the free view's properties and what they
// refuse; the components library's entries (types, icons, initial properties) and the
// property sections, held to the types they name.

#include <QFile>
#include <QImage>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CreaQml.h"

namespace {

std::string Texto(const QStringList& l) { return l.join(QStringLiteral(", ")).toStdString(); }

// The names of the change signals `o` raised while `espias` listened, with their count.
QStringList Avisados(const std::vector<std::unique_ptr<QSignalSpy>>& espias)
{
    QStringList nombres;
    for (const auto& e : espias)
        for (int i = 0; i < e->count(); ++i) nombres << QString::fromLatin1(e->signal());
    return nombres;
}

// A spy on every change signal of o's own properties.
std::vector<std::unique_ptr<QSignalSpy>> Espias(QObject* o)
{
    std::vector<std::unique_ptr<QSignalSpy>> espias;
    const QMetaObject* mo = o->metaObject();
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaMethod aviso = mo->property(i).notifySignal();
        if (aviso.isValid()) espias.push_back(std::make_unique<QSignalSpy>(o, aviso));
    }
    return espias;
}

// Each property written with a new value announces itself once, and nothing else; the
// same value again announces nothing.
TEST(GraphVYRPropiedades, CadaEscrituraAvisaUnaVezSiCambia)
{
    auto objeto = CreaQml(QStringLiteral("GraphVYR { width: 60; height: 40 }"));
    QObject* g = objeto.get();
    struct Caso {
        const char* propiedad;
        QVariant valor;
    };
    const Caso casos[] = {
        {"middleLinesColor", QColor(1, 2, 3)},   {"divLinesColor", QColor(4, 5, 6)},
        {"backgroundColor", QColor(7, 8, 9)},    {"pointsColor", QColor(10, 11, 12)},
        {"radians", false},                      {"showHint", true},
        {"withProgress", false},                 {"viewRect", QRectF(-1, -2, 3, 4)},
        {"curveWidth", 2.5},                     {"showLabels", true},
        {"interactive", true},                   {"viewRect", QRectF()},
        {"curveWidth", 4.0},                     {"showLabels", false},
    };
    for (const Caso& c : casos) {
        const auto espias = Espias(g);
        ASSERT_TRUE(g->setProperty(c.propiedad, c.valor)) << c.propiedad;
        EXPECT_EQ(g->property(c.propiedad), c.valor) << c.propiedad;
        const QString aviso = QString::fromLatin1(c.propiedad) + QStringLiteral("Changed()");
        EXPECT_EQ(Texto(Avisados(espias)), aviso.toStdString()) << c.propiedad;

        const auto otraVez = Espias(g);
        g->setProperty(c.propiedad, c.valor);
        EXPECT_EQ(Texto(Avisados(otraVez)), "") << c.propiedad;
    }
    // showHint starts false, as the widget's ShowHint.
    EXPECT_FALSE(CreaQml(QStringLiteral("GraphVYR {}"))->property("showHint").toBool());
}

// The free view's properties start as the widget's: the centred picture, a curve one
// pixel wide, no labels, not interactive. A rectangle or a width the widget refuses
// changes nothing and announces nothing; resetView() returns to the centred picture.
TEST(GraphVYRPropiedades, LaVistaLibreRechazaLoQueElWidgetRechaza)
{
    auto objeto = CreaQml(QStringLiteral("GraphVYR { width: 60; height: 40 }"));
    QObject* g = objeto.get();
    EXPECT_TRUE(g->property("viewRect").toRectF().isNull());
    EXPECT_EQ(g->property("curveWidth").toDouble(), 1.0);
    EXPECT_FALSE(g->property("showLabels").toBool());
    EXPECT_FALSE(g->property("interactive").toBool());

    const QRectF vista(-3, 0.5, 6, 2);
    g->setProperty("viewRect", vista);
    g->setProperty("curveWidth", 3.0);
    const auto espias = Espias(g);
    const double inf = qInf(), nan = qQNaN();
    for (const QRectF& mala : {QRectF(0, 0, 0, 5), QRectF(0, 0, 5, -1), QRectF(-1, -1, -2, 2), QRectF(nan, 0, 1, 1),
                               QRectF(0, 0, inf, 1), QRectF(0, 0, 1e101, 1), QRectF(1e6, 0, 1e-12, 1)})
        g->setProperty("viewRect", mala);
    for (double mala : {0.0, -1.0, 100.5, nan, inf}) g->setProperty("curveWidth", mala);
    EXPECT_EQ(g->property("viewRect").toRectF(), vista);
    EXPECT_EQ(g->property("curveWidth").toDouble(), 3.0);
    EXPECT_EQ(Texto(Avisados(espias)), "");

    for (double buena : {100.0, 0.01}) g->setProperty("curveWidth", buena);
    EXPECT_EQ(g->property("curveWidth").toDouble(), 0.01);
    const auto reinicio = Espias(g);
    EXPECT_TRUE(QMetaObject::invokeMethod(g, "resetView"));
    EXPECT_TRUE(g->property("viewRect").toRectF().isNull());
    EXPECT_EQ(Texto(Avisados(reinicio)), "viewRectChanged()");
}

// withProgress false: a write that draws reports no progress; true again: nothing until
// the next plot, which reports from 0. (The item draws in a window only.)
TEST(GraphVYRPropiedades, SinProgresoNoHayInformes)
{
    auto objeto = CreaQml(QStringLiteral("GraphVYR { width: 120; height: 90; withProgress: false }"));
    auto* g = qobject_cast<QQuickItem*>(objeto.get());
    ASSERT_TRUE(g);
    QQuickWindow ventana;
    ventana.resize(120, 90);
    g->setParentItem(ventana.contentItem());
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    QSignalSpy progreso(g, SIGNAL(notifyProgress(qreal)));
    QSignalSpy escala(g, SIGNAL(pixelsPerUnitChanged()));
    g->setProperty("pixelsPerUnit", 7);
    g->setProperty("backgroundColor", QColor(1, 1, 1));
    UnCuadro(ventana);
    EXPECT_EQ(escala.count(), 1);
    EXPECT_EQ(progreso.count(), 0);
    g->setProperty("withProgress", true);
    UnCuadro(ventana);
    EXPECT_EQ(progreso.count(), 0);
    g->setProperty("pixelsPerUnit", 8);
    UnCuadro(ventana);
    ASSERT_GT(progreso.count(), 1);
    EXPECT_EQ(progreso.first().at(0).toDouble(), 0);
    g->setParentItem(nullptr);
}

// ---------------------------------------------------------------- designer files

QString Designer() { return QStringLiteral(MATHVYR_QML_IMPORT_DIR "/MathVYR/designer/"); }

QString Lee(const QString& ruta)
{
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    return QString::fromUtf8(f.readAll());
}

// The library's entries: each type exists in the module and is made from QML, its icons
// load at their sizes (16 x 16, the library's larger, each with a @2x of twice the
// size), and each initial property it sets is a property of the type.
TEST(DisenoQml, LasEntradasDeLaBibliotecaNombranTiposEIconosReales)
{
    const QString metainfo = Lee(Designer() + QStringLiteral("mathvyr.metainfo"));
    const QStringList tipos = metainfo.split(QStringLiteral("Type {"), Qt::SkipEmptyParts).mid(1);
    ASSERT_EQ(tipos.size(), 2);
    QStringList vistos;
    for (const QString& tipo : tipos) {
        const QString nombre = QRegularExpression(QStringLiteral("name: \"MathVYR\\.(\\w+)\"")).match(tipo).captured(1);
        ASSERT_FALSE(nombre.isEmpty());
        vistos << nombre;
        auto objeto = CreaQml(nombre + QStringLiteral(" {}"));
        ASSERT_TRUE(objeto) << nombre.toStdString();
        for (const auto& [clave, lado] : {std::pair{QStringLiteral("icon"), 16}, std::pair{QStringLiteral("libraryIcon"), 0}}) {
            const QString icono = QRegularExpression(clave + QStringLiteral(": \"([^\"]+)\"")).match(tipo).captured(1);
            ASSERT_FALSE(icono.isEmpty()) << nombre.toStdString() << " " << clave.toStdString();
            const QImage uno(Designer() + icono);
            QString doble = icono;
            doble.replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
            const QImage dos(Designer() + doble);
            ASSERT_FALSE(uno.isNull()) << icono.toStdString();
            ASSERT_FALSE(dos.isNull()) << doble.toStdString();
            if (lado) {
                EXPECT_EQ(uno.size(), QSize(lado, lado)) << icono.toStdString();
            }
            EXPECT_GT(uno.width(), 0);
            EXPECT_EQ(dos.size(), uno.size() * 2) << doble.toStdString();
        }
        const QRegularExpression propiedad(QStringLiteral("Property \\{ name: \"(\\w+)\"; type: \"(\\w+)\"; value: ([^;]+);"));
        int propiedades = 0;
        for (auto m = propiedad.globalMatch(tipo); m.hasNext(); ++propiedades) {
            const auto p = m.next();
            const int i = objeto->metaObject()->indexOfProperty(p.captured(1).toLatin1().constData());
            ASSERT_GE(i, 0) << nombre.toStdString() << "." << p.captured(1).toStdString();
            QVariant valor(p.captured(3).trimmed().remove(QLatin1Char('"')));
            EXPECT_TRUE(valor.convert(objeto->metaObject()->property(i).metaType())) << p.captured(1).toStdString();
            EXPECT_TRUE(objeto->setProperty(p.captured(1).toLatin1().constData(), valor)) << p.captured(1).toStdString();
        }
        EXPECT_GT(propiedades, 0) << nombre.toStdString();
    }
    EXPECT_EQ(Texto(vistos), "GraphVYR, EvalVYR");
}

// The property sections (TypeSpecifics.qml): every property they edit is a writable
// property of the type, every writable property of the type is edited, and each combo
// box lists its enumeration's names in the enumeration's order.
TEST(DisenoQml, LasSeccionesEditanLasPropiedadesDelTipo)
{
    for (const QString& tipo : {QStringLiteral("GraphVYR"), QStringLiteral("EvalVYR")}) {
        const QString secciones = Lee(Designer() + tipo + QStringLiteral("Specifics.qml"));
        auto objeto = CreaQml(tipo + QStringLiteral(" {}"));
        ASSERT_TRUE(objeto);
        const QMetaObject* mo = objeto->metaObject();
        QStringList editadas;
        for (auto m = QRegularExpression(QStringLiteral("backendValues\\.(\\w+)")).globalMatch(secciones); m.hasNext();) {
            const QString nombre = m.next().captured(1);
            if (!editadas.contains(nombre)) editadas << nombre;
        }
        QStringList escribibles;
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i)
            if (mo->property(i).isWritable()) escribibles << QString::fromLatin1(mo->property(i).name());
        editadas.sort();
        escribibles.sort();
        EXPECT_EQ(Texto(editadas), Texto(escribibles)) << tipo.toStdString();

        const QRegularExpression combo(QStringLiteral("model: \\[([^\\]]*)\\]\\s*backendValue: backendValues\\.(\\w+)"));
        int combos = 0;
        for (auto m = combo.globalMatch(secciones); m.hasNext(); ++combos) {
            const auto c = m.next();
            QStringList nombres;
            for (QString n : c.captured(1).split(QLatin1Char(','))) nombres << n.remove(QLatin1Char('"')).trimmed();
            const QMetaProperty p = mo->property(mo->indexOfProperty(c.captured(2).toLatin1().constData()));
            ASSERT_TRUE(p.isEnumType()) << c.captured(2).toStdString();
            QStringList claves;
            for (int k = 0; k < p.enumerator().keyCount(); ++k) claves << QString::fromLatin1(p.enumerator().key(k));
            EXPECT_EQ(Texto(nombres), Texto(claves)) << c.captured(2).toStdString();
        }
        if (tipo == QStringLiteral("GraphVYR")) {
            EXPECT_EQ(combos, 3);
        }
    }
}

} // namespace
