// TEvalVYR: the flags, events and message boxes of each writer, as a program and as
// the form designer see them.

#include <QCoreApplication>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointer>
#include <QVariant>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Avisos.h"
#include "DialogosDePrueba.h"
#include "EvalVYR.h"
#include "Texto8Bits.h"

namespace {

// Records the component's signals in order.
struct Registro {
    // The lambdas capture this object's address and the connections have no context object, so a
    // record must stay in place and outlive the last signal sent by e.
    explicit Registro(TEvalVYR& e)
    {
        QObject::connect(&e, &TEvalVYR::OnErrorSyntax, [this](QObject* s) { eventos.push_back("syntax"); remitente = s; });
        QObject::connect(&e, &TEvalVYR::OnErrorExecute, [this](QObject* s) { eventos.push_back("execute"); remitente = s; });
        // The signal passes its value by reference; this handler only reads it, so the record does
        // not disturb later handlers.
        QObject::connect(&e, &TEvalVYR::OnExpresionResult, [this](long double& x) {
            eventos.push_back("result");
            resultados.push_back(x);
        });
    }
    // One list for all three signals, so tests can check the order between errors and results as
    // well as their number.
    std::vector<std::string> eventos;
    std::vector<long double> resultados;
    // Set by the two error signals only; a result leaves it alone, and it is null until the first
    // error.
    QObject* remitente = nullptr;
};

// GoogleTest builds a new fixture for each test, so every case starts with x at 0, radians on and
// an empty record.
class Evaluador : public ::testing::Test {
protected:
    TEvalVYR e;
    // Must be declared after e: members are built in order, and this initializer connects to e's
    // signals.
    Registro registro{e};
    DialogosDePrueba dialogos;
};

TEST_F(Evaluador, EmpiezaSinExpresionYEnRadianes)
{
    EXPECT_TRUE(e._Expresion().empty());
    EXPECT_EQ(e.x_value(), 0);
    EXPECT_TRUE(e.WithRadians());
    EXPECT_EQ(e._Result(), 0);
    EXPECT_FALSE(e._ErrorSyntax());
    EXPECT_FALSE(e._ErrorExecute());
    EXPECT_FALSE(e._Error());
    // The record connects once e is built, so this says nothing about signals sent during
    // construction.
    EXPECT_TRUE(registro.eventos.empty());
}

// An empty expression counts as a failed evaluation, not as a syntax error: comparing the whole
// list shows that "execute" is the single event.
TEST_F(Evaluador, UnaXSinExpresionFallaAlEvaluar)
{
    e.NuevaX(3);
    EXPECT_TRUE(e._Error());
    EXPECT_TRUE(e._ErrorExecute());
    EXPECT_EQ(e._Result(), 0);
    EXPECT_EQ(registro.eventos, std::vector<std::string>{"execute"});
    EXPECT_EQ(registro.remitente, &e);
}

// The value of x outlives the failed evaluation of the first write: 2*3+1 gives 7 when the text
// arrives, and 2*4+1 gives 9 on the next x.
TEST_F(Evaluador, UnaExpresionNuevaSeEvaluaEnLaXActualYLuegoEnCadaX)
{
    e.NuevaX(3);
    e.NuevaExpresion("2*X+1");
    EXPECT_EQ(e._Result(), 7);
    e.NuevaX(4);
    EXPECT_EQ(e._Result(), 9);
    EXPECT_EQ(registro.resultados, (std::vector<long double>{7, 9}));
    EXPECT_FALSE(e._Error());
}

// At x = 0 the first text gives 1; 1/0 then fails and the 1 stays. Moving x to 4 retries the same
// text, clears both flags and gives 0.25.
TEST_F(Evaluador, UnaEvaluacionFallidaConservaElResultadoAnterior)
{
    e.NuevaExpresion("x+1");
    e.NuevaExpresion("1/X");
    EXPECT_TRUE(e._ErrorExecute());
    EXPECT_EQ(e._Result(), 1);
    EXPECT_EQ(registro.eventos.back(), "execute");
    e.NuevaX(4);
    EXPECT_FALSE(e._ErrorExecute());
    EXPECT_FALSE(e._Error());
    EXPECT_EQ(e._Result(), 0.25L);
}

TEST_F(Evaluador, UnaExpresionRechazadaBloqueaLaEvaluacionHastaLaSiguiente)
{
    e.NuevaExpresion("x+1");
    e.NuevaExpresion("2*");
    EXPECT_TRUE(e._ErrorSyntax());
    EXPECT_TRUE(e._Error());
    EXPECT_TRUE(e._Expresion().empty());
    // A refusal empties the component's own property, while the shared text keeps the last
    // accepted expression.
    EXPECT_EQ(EvalVYR::CustomActual.str(), "x+1");
    EXPECT_EQ(registro.eventos.back(), "syntax");
    EXPECT_EQ(registro.remitente, &e);

    // While the text is refused, the writers of x and of the angle unit store their value but
    // evaluate nothing, so the event count must not move.
    const auto antes = registro.eventos.size();
    e.NuevaX(5);
    e.CambiaRadianes(false);
    EXPECT_EQ(e.x_value(), 5);
    EXPECT_EQ(registro.eventos.size(), antes);
    EXPECT_TRUE(e._ErrorSyntax());
    EXPECT_TRUE(e._Error());
    EXPECT_EQ(e._Result(), 1);

    e.NuevaExpresion("x*2");
    EXPECT_FALSE(e._ErrorSyntax());
    // The 5 written during the refusal is used now: 5*2 = 10.
    EXPECT_EQ(e._Result(), 10);
}

// Writing the angle unit already in force is not skipped: it evaluates again, hence the second 2
// in the results.
TEST_F(Evaluador, ElMismoAnguloVuelveAEvaluar)
{
    e.NuevaExpresion("2");
    e.CambiaRadianes(true);
    EXPECT_EQ(registro.resultados, (std::vector<long double>{2, 2}));
    e.NuevaX(90);
    e.NuevaExpresion("sin(x)");
    e.CambiaRadianes(false);
    // Exact equality is intended: in degrees, the sine of 90 must be 1 with no rounding residue.
    EXPECT_EQ(e._Result(), 1);
}

TEST_F(Evaluador, ElManejadorRecibeUnaCopia)
{
    QObject::connect(&e, &TEvalVYR::OnExpresionResult, [](long double& x) { x = 99; });
    e.NuevaExpresion("2");
    EXPECT_EQ(e._Result(), 2);
}

TEST_F(Evaluador, ElTextoSeGuardaComoSeEscribioYCortadoA200)
{
    e.NuevaExpresion("  sin(x) ");
    EXPECT_EQ(e._Expresion().str(), "  sin(x) ");
    EXPECT_EQ(EvalVYR::CustomActual.str(), "  sin(x) ");

    // 250 characters: the property keeps 200, which the window then refuses.
    std::string largo(250, ' ');
    // Three characters of expression and 247 blanks: the cut removes blanks only, so the value at
    // x = 0 is still 1.
    largo.replace(0, 3, "x+1");
    e.NuevaExpresion(largo);
    EXPECT_EQ(e._Expresion().str(), largo.substr(0, 200));
    EXPECT_EQ(e._Result(), 1);
    // As long as the text above but made of digits, and refused: length alone does not decide
    // acceptance.
    e.NuevaExpresion(std::string(250, '1'));
    EXPECT_TRUE(e._ErrorSyntax());
}

// CustomActual is shared by all the components: the last accepted text wins, whoever wrote it, and
// constructing another component empties it.
TEST_F(Evaluador, CadaComponenteNuevoVaciaCustomActual)
{
    auto otro = std::make_unique<TEvalVYR>();
    otro->NuevaExpresion("x+2");
    EXPECT_EQ(EvalVYR::CustomActual.str(), "x+2");
    e.NuevaExpresion("x-2");
    EXPECT_EQ(EvalVYR::CustomActual.str(), "x-2");
    TEvalVYR tercero;
    EXPECT_TRUE(EvalVYR::CustomActual.empty());
}

TEST_F(Evaluador, LaExpresionPuedeVenirDeCustomActual)
{
    e.NuevaExpresion("x+3");
    // Source and destination are the same object here, since accepting a text also writes
    // CustomActual; the text must survive that.
    e.NuevaExpresion(EvalVYR::CustomActual);
    EXPECT_EQ(e._Expresion().str(), "x+3");
}

// Five writes at x = 0 give one box each: three results with eight decimals, a failed evaluation
// for 1/0 and a syntax error. No signal accompanies them.
TEST_F(Evaluador, EnElDisenadorMuestraCajasEnLugarDeEventos)
{
    e.SetDesigning(true);
    e.NuevaExpresion("2");
    e.NuevaExpresion("-0.5");
    e.NuevaExpresion("1/3");
    e.NuevaExpresion("1/x");
    e.NuevaExpresion("2*");
    ASSERT_EQ(dialogos.cajas.size(), 5u);
    EXPECT_EQ(dialogos.cajas[0].mensaje, "Result = 2.00000000");
    EXPECT_EQ(dialogos.cajas[0].tipo, platform::TMsgDlgType::mtInformation);
    EXPECT_EQ(dialogos.cajas[0].botones, platform::mbOK);
    EXPECT_EQ(dialogos.cajas[1].mensaje, "Result = -0.50000000");
    EXPECT_EQ(dialogos.cajas[2].mensaje, "Result = 0.33333333");
    EXPECT_EQ(dialogos.cajas[3].mensaje, "Error upon evaluating the expresion");
    EXPECT_EQ(dialogos.cajas[3].tipo, platform::TMsgDlgType::mtError);
    EXPECT_EQ(dialogos.cajas[4].mensaje, "Error in expresion");
    EXPECT_EQ(dialogos.cajas[4].tipo, platform::TMsgDlgType::mtError);
    EXPECT_TRUE(registro.eventos.empty());
}

// Loading diverts only the result to its signal; both kinds of error still open a box.
TEST_F(Evaluador, AlCargarUnFormularioElResultadoVaPorElEvento)
{
    e.SetDesigning(true);
    e.SetLoading(true);
    e.NuevaExpresion("2");
    EXPECT_TRUE(dialogos.cajas.empty());
    EXPECT_EQ(registro.eventos, std::vector<std::string>{"result"});
    e.NuevaExpresion("1/x");
    e.NuevaExpresion("(");
    ASSERT_EQ(dialogos.cajas.size(), 2u);
    EXPECT_EQ(dialogos.cajas[0].mensaje, "Error upon evaluating the expresion");
    EXPECT_EQ(dialogos.cajas[1].mensaje, "Error in expresion");
}

TEST_F(Evaluador, LosNumerosEnormesSeEscribenEnNotacionCientifica)
{
    e.SetDesigning(true);
    // 10^400 lies beyond the range of a double (about 1.8e308), so the value has to stay long
    // double until it is written as text.
    e.NuevaExpresion("10^400");
    ASSERT_EQ(dialogos.cajas.size(), 1u);
    EXPECT_EQ(dialogos.cajas[0].mensaje, "Result = 1.00000000e+400");
}

TEST_F(Evaluador, LasPropiedadesPublicadasSiguenSuOrdenYSusTipos)
{
    const QMetaObject* mo = e.metaObject();
    const char* nombres[] = {"_Expresion", "x_value", "WithRadians", "_Result", "_ErrorSyntax", "_ErrorExecute", "_Error"};
    const QList<QMetaProperty> publicadas = PropiedadesPublicadas(*mo);
    ASSERT_EQ(publicadas.size(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_STREQ(publicadas[i].name(), nombres[i]);
    EXPECT_TRUE(publicadas[0].isWritable());
    EXPECT_FALSE(publicadas[3].isWritable());

    // Written as a stored form writes them, in order; each write acts at once.
    e.setProperty("_Expresion", QStringLiteral("x*10"));
    e.setProperty("x_value", 0.5);
    e.setProperty("WithRadians", false);
    // 0.5*10 = 5; the change of angle unit evaluates again but cannot alter an expression without
    // trigonometry.
    EXPECT_EQ(e.property("_Result").toDouble(), 5.0);
    EXPECT_EQ(e.property("_Expresion").toString(), "x*10");
    EXPECT_FALSE(e.property("_Error").toBool());

    // The events in order; the only other signals are the properties' change signals.
    const char* eventos[] = {"OnErrorSyntax", "OnErrorExecute", "OnExpresionResult"};
    int k = 0;
    // Starting at methodOffset leaves out inherited signals, such as those of QObject.
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
        if (mo->method(i).methodType() == QMetaMethod::Signal && !EsAvisoDePropiedad(*mo, mo->method(i))) {
            // Stops before an extra signal could index past the three names; the final check on k
            // catches a missing one.
            ASSERT_LT(k, 3);
            EXPECT_EQ(mo->method(i).name(), eventos[k++]);
        }
    EXPECT_EQ(k, 3);
}

TEST_F(Evaluador, UnTextoQueNoCabeEnOchoBitsSeRechaza)
{
    // Through Qt's property system (UTF-8 bytes) and through the Latin-1 conversion
    // ('?'): a character outside 8 bits never becomes part of a valid expression.
    e.NuevaExpresion("x+1");
    e.setProperty("_Expresion", QString::fromUtf8("x+1\u4e00"));
    EXPECT_TRUE(e._ErrorSyntax());
    e.NuevaExpresion(platform::ACadLeer<EvalVYR::TCadLeer>(QString::fromUtf8("x+1\u4e00")));
    EXPECT_TRUE(e._ErrorSyntax());
    // This character would fit in one Latin-1 byte, yet it is refused too; the plain text that
    // follows shows that the component recovers.
    e.setProperty("_Expresion", QString::fromUtf8("\u00ff"));
    EXPECT_TRUE(e._ErrorSyntax());
    e.setProperty("_Expresion", QStringLiteral("x+2"));
    EXPECT_EQ(e._Result(), 2);
    EXPECT_EQ(e.property("_Expresion").toByteArray(), "x+2");
}

TEST(EvaluadorSinAplicacion, EvaluaSinQApplication)
{
    // With an application object present the test would prove nothing, so it ends here.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    TEvalVYR e;
    e.NuevaX(2);
    e.NuevaExpresion("x^10");
    EXPECT_EQ(e._Result(), 1024);
}

TEST(EvaluadorPropiedad, ElPropietarioLiberaAlComponente)
{
    auto propietario = std::make_unique<QObject>();
    // The parent deletes the component, and QPointer turns null when that happens; deleting it
    // here as well would be wrong.
    QPointer<TEvalVYR> e = new TEvalVYR(propietario.get());
    EXPECT_EQ(e->Owner(), propietario.get());
    propietario.reset();
    EXPECT_TRUE(e.isNull());
}

} // namespace

namespace {

// The box appears although the component is not in design mode.
TEST_F(Evaluador, AboutMuestraUnaCajaInformativa)
{
    e.About();
    ASSERT_EQ(dialogos.cajas.size(), 1u);
    EXPECT_EQ(dialogos.cajas[0].tipo, platform::TMsgDlgType::mtInformation);
    EXPECT_EQ(dialogos.cajas[0].botones, platform::mbOK);
    EXPECT_TRUE(dialogos.cajas[0].mensaje.contains("evaluator"));
}

} // namespace
