// What is wrong and where: the code, position and message of a refused text through
// both components and the line-edit validator; the kind of a failed evaluation; an
// evaluation that does not depend on an earlier failed one; the validator in a real
// line edit.

#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTranslator>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "EvalVYR.h"
#include "ExpressionValidator.h"
#include "Graficas.h"
#include "TablaDeDiagnosticos.h"

namespace {

std::string Que(const CasoDeDiagnostico& c) { return "text \"" + c.texto + "\""; }

TEST(Diagnostico, ElEvaluadorDiceQueYDonde)
{
    TEvalVYR e;
    for (const CasoDeDiagnostico& c : CasosDeDiagnostico) {
        e.NuevaExpresion("x+1");  // a good text before: what follows replaces it
        e.NuevaExpresion(c.texto);
        EXPECT_EQ(e.errorCode(), c.codigo) << Que(c);
        EXPECT_EQ(e.errorPosition(), c.posicion) << Que(c);
        EXPECT_EQ(e.errorMessage().toStdString(), c.mensaje) << Que(c);
        // The Parts' verdict stands beside it.
        EXPECT_EQ(e._ErrorSyntax(), c.codigo != 0) << Que(c);
    }
}

TEST(Diagnostico, LaGraficaDiceQueYDonde)
{
    TGraphVYR g;
    for (const CasoDeDiagnostico& c : CasosDeDiagnostico) {
        g.NuevaExpresion("x+1");
        g.NuevaExpresion(c.texto);
        EXPECT_EQ(g.errorCode(), c.codigo) << Que(c);
        EXPECT_EQ(g.errorPosition(), c.posicion) << Que(c);
        EXPECT_EQ(g.errorMessage().toStdString(), c.mensaje) << Que(c);
        EXPECT_EQ(g.Custom().empty(), c.codigo != 0) << Que(c);
    }
}

TEST(Diagnostico, ElValidadorDiceLoMismo)
{
    MathVYR::ExpressionValidator v;
    for (const CasoDeDiagnostico& c : CasosDeDiagnostico) {
        QString texto = QString::fromLatin1(c.texto.data(), static_cast<int>(c.texto.size()));
        int pos = 0;
        const QValidator::State estado = v.validate(texto, pos);
        // Only a character no expression can hold is Invalid; a fixable text is not.
        const bool imposible = c.texto.find_first_of("Y$") != std::string::npos;
        EXPECT_EQ(estado, c.codigo == 0 ? QValidator::Acceptable
                          : imposible   ? QValidator::Invalid
                                        : QValidator::Intermediate)
            << Que(c);
        EXPECT_EQ(v.errorCode(), c.codigo) << Que(c);
        EXPECT_EQ(v.errorPosition(), c.posicion) << Que(c);
        EXPECT_EQ(v.errorMessage().toStdString(), c.mensaje) << Que(c);
    }
}

// The messages are translated by the application's own QTranslator, from the
// translation the library carries; without it they are English.
TEST(Diagnostico, LosMensajesSeTraducen)
{
    TEvalVYR e;
    e.NuevaExpresion("2+3)");
    QTranslator traductor;
    ASSERT_TRUE(traductor.load(QLocale(QLocale::Spanish), QStringLiteral("mathvyr"), QStringLiteral("_"),
                               QStringLiteral(":/MathVYR/translations")));
    QCoreApplication::installTranslator(&traductor);
    EXPECT_EQ(e.errorMessage(), QString::fromUtf8("')' inesperado en 4"));
    e.NuevaX(1);
    e.NuevaExpresion("1/x");
    e.NuevaX(0);
    EXPECT_EQ(e.errorMessage(), QString::fromUtf8("división por cero"));
    QCoreApplication::removeTranslator(&traductor);
    EXPECT_EQ(e.errorMessage(), QStringLiteral("division by zero"));
}

// An accepted text clears all three, and each change is announced once.
TEST(Diagnostico, UnTextoAceptadoLoBorraTodo)
{
    TEvalVYR e;
    QSignalSpy codigo(&e, &TEvalVYR::errorCodeChanged), posicion(&e, &TEvalVYR::errorPositionChanged),
        mensaje(&e, &TEvalVYR::errorMessageChanged);
    e.NuevaExpresion("2+3)");
    e.NuevaExpresion("2+3)");  // the same refusal again: no change
    ASSERT_EQ(codigo.count(), 1);
    EXPECT_EQ(codigo.at(0).at(0).toInt(), 10);
    EXPECT_EQ(posicion.count(), 1);
    EXPECT_EQ(mensaje.at(0).at(0).toString(), QStringLiteral("unexpected ')' at 4"));
    e.NuevaExpresion("2+3");
    EXPECT_EQ(e.errorCode(), 0);
    EXPECT_EQ(e.errorPosition(), 0);
    EXPECT_TRUE(e.errorMessage().isEmpty());
    EXPECT_EQ(codigo.count(), 2);
    EXPECT_EQ(mensaje.count(), 2);

    TGraphVYR g;
    QSignalSpy codigoGrafica(&g, &TGraphVYR::errorCodeChanged);
    g.NuevaExpresion("(x");
    g.NuevaExpresion("x");
    ASSERT_EQ(codigoGrafica.count(), 2);
    EXPECT_EQ(codigoGrafica.at(0).at(0).toInt(), 11);
    EXPECT_EQ(codigoGrafica.at(1).at(0).toInt(), 0);
}

// A failed evaluation says which fault ended it; a good one clears it.
TEST(Diagnostico, LaFaltaDeUnaEvaluacion)
{
    constexpr long double inf = std::numeric_limits<long double>::infinity();
    const struct {
        const char* texto;
        long double x;
        int codigo;
        const char* mensaje;
    } casos[] = {
        {"1/x", 0, 20, "division by zero"},
        {"cot(x)", 0, 20, "division by zero"},
        {"x^-1", 0, 20, "division by zero"},
        {"sqrt(x)", -1, 21, "invalid operation: a value outside the domain of a function"},
        {"log(x)", 0, 21, "invalid operation: a value outside the domain of a function"},
        {"asn(x)", 2, 21, "invalid operation: a value outside the domain of a function"},
        {"0/x", 0, 21, "invalid operation: a value outside the domain of a function"},
        {"x^0.5", -4, 21, "invalid operation: a value outside the domain of a function"},
        {"exp(x)", 1e5L, 22, "overflow: a value beyond the range of numbers"},
        {"x*x*x", 1e3000L, 22, "overflow: a value beyond the range of numbers"},
        {"x+1", inf, 22, "overflow: a value beyond the range of numbers"},
        {"x*x", 1e200L, 0, ""},  // finite in long double
    };
    for (const auto& c : casos) {
        TEvalVYR e;
        e.NuevaExpresion(c.texto);
        e.NuevaX(c.x);
        EXPECT_EQ(e.errorCode(), c.codigo) << c.texto;
        EXPECT_EQ(e.errorPosition(), 0) << c.texto;
        EXPECT_EQ(e.errorMessage().toStdString(), c.mensaje) << c.texto;
        EXPECT_EQ(e._ErrorExecute(), c.codigo != 0) << c.texto;
        e.NuevaX(1);
        EXPECT_EQ(e.errorCode(), 0) << c.texto << " at 1";
    }
    TEvalVYR vacio;
    vacio.NuevaX(1);  // nothing to evaluate yet
    EXPECT_EQ(vacio.errorCode(), -1);
    EXPECT_EQ(vacio.errorMessage(), QStringLiteral("the expression is empty"));
}

// Each Evalua evaluates at its own x: a failure before does not make later calls 0.
// The flag stays set until a writer clears it, and its change is announced.
TEST(Diagnostico, CadaEvaluacionEsSuya)
{
    TEvalVYR e;
    e.NuevaX(1);
    e.NuevaExpresion("1/x");
    ASSERT_FALSE(e._Error());
    QSignalSpy error(&e, &TEvalVYR::_ErrorChanged), codigo(&e, &TEvalVYR::errorCodeChanged);
    EXPECT_EQ(e.Evalua(0), 0.0L);
    EXPECT_TRUE(e._Error());
    ASSERT_EQ(error.count(), 1);
    EXPECT_TRUE(error.at(0).at(0).toBool());
    EXPECT_EQ(e.errorCode(), 20);
    EXPECT_EQ(e.Evalua(4), 0.25L);
    EXPECT_EQ(e.Evalua(8), 0.125L);
    EXPECT_TRUE(e._Error());  // sticky
    EXPECT_EQ(e.Evalua(0), 0.0L);
    EXPECT_EQ(error.count(), 1);  // no change, no signal
    EXPECT_EQ(codigo.count(), 1);
    e.NuevaX(2);  // a writer clears it
    EXPECT_FALSE(e._Error());
    EXPECT_EQ(error.count(), 2);
    EXPECT_EQ(e._Result(), 0.5L);

    TGraphVYR g;
    g.NuevaExpresion("1/x");
    g.NuevaFuncion(TGraphVYR::_Custom);
    g.PonErrorPunto(false);
    EXPECT_EQ(g.Evalua(0), 0.0L);
    EXPECT_TRUE(g.ErrorPunto());
    EXPECT_EQ(g.Evalua(4), 0.25L);
    EXPECT_EQ(g.Customx(8), 0.125L);
    EXPECT_TRUE(g.ErrorPunto());  // the owner's to clear
    g.PonErrorPunto(false);
    EXPECT_EQ(g.Evalua(2), 0.5L);
    EXPECT_FALSE(g.ErrorPunto());
}

// The validator in a real line edit: typing a function call character by character is
// never blocked, a character no expression can hold is, the state follows the text,
// and the components' shared texts are not touched.
TEST(Diagnostico, ElValidadorEnUnaLineaDeEdicion)
{
    TEvalVYR e;
    e.NuevaExpresion("x*2");
    TGraphVYR g;
    g.NuevaExpresion("x*3");
    QLineEdit linea;
    auto* validador = new MathVYR::ExpressionValidator(&linea);
    linea.setValidator(validador);
    QSignalSpy cambios(validador, &MathVYR::ExpressionValidator::errorChanged);
    const QString escrito = QStringLiteral("sin(x");
    for (int i = 0; i < escrito.size(); ++i) {
        QTest::keyClick(&linea, escrito[i].toLatin1());
        EXPECT_EQ(linea.text(), escrito.left(i + 1));
        EXPECT_FALSE(linea.hasAcceptableInput()) << linea.text().toStdString();
    }
    EXPECT_EQ(validador->errorCode(), 11);
    QTest::keyClick(&linea, '$');
    EXPECT_EQ(linea.text(), escrito);
    QTest::keyClick(&linea, ')');
    EXPECT_TRUE(linea.hasAcceptableInput());
    EXPECT_EQ(validador->errorCode(), 0);
    EXPECT_TRUE(validador->errorMessage().isEmpty());
    EXPECT_GE(cambios.count(), 3);
    EXPECT_EQ(std::string(EvalVYR::LeeCustomActual().str()), "x*2");
    EXPECT_EQ(std::string(Graficas::LeeCustomActual().str()), "x*3");
    EXPECT_EQ(e._Result(), 0.0L);
}

} // namespace
