#include "ExpressionValidator.h"

#include "EntornoFlotante.h"
#include "Funciones.h"
#include "MensajeDeError.h"
#include "MotorExpresion.h"
#include "Texto8Bits.h"

namespace MathVYR {

namespace {

// Whether `c` may be part of some expression: digits, the point, the operators,
// brackets, blanks and other characters that trimming removes at the ends, and the
// letters the language spells.
bool Posible(QChar c)
{
    static const mathvyr::ConjuntoCaracteres letras = mathvyr::LetrasDelLenguaje();
    static constexpr mathvyr::ConjuntoCaracteres signos = mathvyr::ConjuntoCaracteres::De("0123456789.+-*/^()");
    const char16_t u = c.unicode();
    if (u <= 32) return true;
    if (u >= 128) return false;
    const char a = static_cast<char>(u >= 'a' && u <= 'z' ? u - 'a' + 'A' : u);
    return signos.Contiene(a) || letras.Contiene(a);
}

} // namespace

struct ExpressionValidator::Datos {
    // An engine of its own: judging a text writes only its tables, and compiles and
    // evaluates nothing.
    mathvyr::MotorExpresion<double> motor;
    mathvyr::Diagnostico ultimo;
};

ExpressionValidator::ExpressionValidator(QObject* parent) : QValidator(parent), FDatos(std::make_unique<Datos>()) {}
ExpressionValidator::~ExpressionValidator() = default;

QValidator::State ExpressionValidator::validate(QString& input, int&) const
{
    Datos& d = *FDatos;
    mathvyr::Diagnostico nuevo;
    State estado = Acceptable;
    int imposible = 0;
    while (imposible < input.size() && Posible(input.at(imposible))) ++imposible;
    if (imposible < input.size()) {
        // Said as the components say a character outside the language.
        const std::string latin1 = platform::A8Bits(input.left(imposible + 1));
        mathvyr::RastroDeRechazo rastro;
        rastro.fin = static_cast<int>(latin1.size());
        rastro.indice = 0;
        rastro.longitud = 1;
        rastro.codificado[0] = latin1.back();
        rastro.origen[0] = static_cast<int>(imposible);
        nuevo = mathvyr::Diagnostica(latin1, MathVYR::ForbiddenCharacter, rastro);
        estado = Invalid;
    } else {
        const auto texto = platform::ACadLeer<mathvyr::CadLeerDe<double>>(input);
        const mathvyr::EntornoFlotante entorno;  // the literals read as the components read them
        std::string trabajo = texto.str();
        const int codigo = texto.Mutilado() ? 1 : d.motor.EsIncorrecta(trabajo);
        if (codigo != 0) {
            nuevo = texto.Mutilado() ? mathvyr::DiagnosticoDeTextoCortado()
                                     : d.motor.DiagnosticoDeRechazo(texto.str(), codigo);
            estado = Intermediate;
        }
    }
    const bool cambia = nuevo.codigo != d.ultimo.codigo || nuevo.posicion != d.ultimo.posicion ||
                        nuevo.mensaje != d.ultimo.mensaje || nuevo.token != d.ultimo.token;
    d.ultimo = nuevo;
    if (cambia) Q_EMIT const_cast<ExpressionValidator*>(this)->errorChanged();
    return estado;
}

int ExpressionValidator::errorCode() const { return FDatos->ultimo.codigo; }
int ExpressionValidator::errorPosition() const { return FDatos->ultimo.posicion; }
QString ExpressionValidator::errorMessage() const { return platform::MensajeDeError(FDatos->ultimo); }

} // namespace MathVYR
