#include "MotorExpresion.h"

#include <charconv>
#include <limits>

#include "Aritmetica.h"

namespace mathvyr {

namespace {

constexpr ConjuntoCaracteres Permitidos = ConjuntoCaracteres::De("()*+-/A^") + LetrasDeFuncion;
constexpr ConjuntoCaracteres SiguenAOperador = ConjuntoCaracteres::De("(A") + LetrasDeFuncion;
constexpr ConjuntoCaracteres SiguenAApertura = ConjuntoCaracteres::De("(+A") + LetrasDeFuncion;
constexpr ConjuntoCaracteres NoTerminan = ConjuntoCaracteres::De("(*+-/^") + LetrasDeFuncion;
constexpr ConjuntoCaracteres SolosRechazados = ConjuntoCaracteres::De("()*+-/^");
constexpr ConjuntoCaracteres NoInician = ConjuntoCaracteres::De("*-/^");
constexpr ConjuntoCaracteres Operadores = ConjuntoCaracteres::De("*+-/^");
constexpr ConjuntoCaracteres SiguenAOperando = ConjuntoCaracteres::De(")*+-/^");
constexpr ConjuntoCaracteres CaracteresNumericos = ConjuntoCaracteres::De("0123456789.");

bool EsBlancoOControl(char c) { return static_cast<unsigned char>(c) <= 32; }

} // namespace

// ---------------------------------------------------------------- validation

template <typename T>
int MotorExpresion<T>::Rechaza(int codigo, int indice, MotivoDeExploracion motivo)
{
    FRastro.indice = indice;
    FRastro.motivo = motivo;
    return codigo;
}

// Every refusal leaves its trace in FRastro (Diagnostico.h): the index in the encoded
// text where the failing rule looked. The rules and their order are not touched by it.
template <typename T>
int MotorExpresion<T>::EsIncorrecta(std::string& s)
{
    std::size_t inicio = 0;
    std::size_t fin = s.size();
    while (inicio < fin && EsBlancoOControl(s[inicio])) ++inicio;
    while (fin > inicio && EsBlancoOControl(s[fin - 1])) --fin;
    s = s.substr(inicio, fin - inicio);
    FRastro.inicio = static_cast<int>(inicio);
    FRastro.fin = static_cast<int>(fin);
    FRastro.longitud = 0;
    Rechaza(Correcta, -1);  // no reason yet
    if (s.empty()) return Rechaza(Vacia, -1);

    if (!SacarNumeros(s)) return FalloDeExploracion;  // SacarNumeros left the trace
    const int resultado = Reglas(s);
    if (resultado != Correcta) FRastro.Guarda(s);
    return resultado;
}

template <typename T>
int MotorExpresion<T>::Reglas(std::string& s)
{
    long long operandos = 0;
    for (char c : s) operandos += c == 'A';
    if (operandos != FUltimoNumero + 1) return Rechaza(OperandosDescontados, -1);

    if (s.size() == 1 && SolosRechazados.Contiene(s[0])) return Rechaza(SoloUnSigno, 0);
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!Permitidos.Contiene(s[i])) return Rechaza(CaracterNoPermitido, static_cast<int>(i));
    if (NoInician.Contiene(s[0])) return Rechaza(OperandoMalSeguido, 0);

    // The length is read anew in every pass: a redundant plus may be deleted.
    for (long long i = 0; i < static_cast<long long>(s.size()); ++i) {
        const char c = s[i];
        if (i + 1 < static_cast<long long>(s.size())) {
            const char d = s[i + 1];
            const int siguiente = static_cast<int>(i + 1);
            if (c == 'A' && !SiguenAOperando.Contiene(d)) return Rechaza(OperandoMalSeguido, siguiente);
            if (Operadores.Contiene(c) && !SiguenAOperador.Contiene(d)) return Rechaza(OperadorMalSeguido, siguiente);
            if (c == ')' && !SiguenAOperando.Contiene(d)) return Rechaza(CierreMalSeguido, siguiente);
            if (c == '(' && !SiguenAApertura.Contiene(d)) return Rechaza(AperturaMalSeguida, siguiente);
        }
        if (c == '+' && (i == 0 || s[i - 1] == '(')) {
            s.erase(static_cast<std::size_t>(i), 1);
            FRastro.Borra(static_cast<std::size_t>(i), 1);
            --i;
        }
    }

    if (s.empty() || NoTerminan.Contiene(s.back())) return Rechaza(FinalIncompleto, static_cast<int>(s.size()) - 1);

    int profundidad = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '(') ++profundidad;
        else if (s[i] == ')' && --profundidad < 0) return Rechaza(CierreSinApertura, static_cast<int>(i));
    }
    if (profundidad > 0) return Rechaza(AperturaSinCierre, -1);
    return Correcta;
}

template <typename T>
bool MotorExpresion<T>::EsNumero(const std::string& s)
{
    int puntos = 0, menos = 0, mas = 0;
    for (char c : s) {
        puntos += c == '.';
        menos += c == '-';
        mas += c == '+';
    }
    if (puntos > 1 || menos > 1 || mas > 1) return false;
    for (char c : s)
        if (c != '+' && c != '-' && !CaracteresNumericos.Contiene(c)) return false;
    return true;
}

template <typename T>
bool MotorExpresion<T>::NuevoOperando(T valor)
{
    if (FUltimoNumero + 1 >= CapacidadNumeros) return false;
    FNumeros[++FUltimoNumero] = valor;
    return true;
}

// Reads the number literal whose first digit or point is at s[i], with the minus
// before it when that minus stands in unary position, and replaces it by `A`.
template <typename T>
bool MotorExpresion<T>::LeeLiteral(std::string& s, std::size_t& i)
{
    std::size_t inicio = i;
    if (i >= 1 && s[i - 1] == '-' && (i == 1 || (s[i - 2] != ')' && s[i - 2] != 'A'))) inicio = i - 1;
    std::size_t fin = i;
    while (fin < s.size() && CaracteresNumericos.Contiene(s[fin])) ++fin;
    const std::string literal = s.substr(inicio, fin - inicio);
    const auto falla = [&](MotivoDeExploracion motivo) {
        Rechaza(FalloDeExploracion, static_cast<int>(inicio), motivo);
        return false;
    };
    if (literal.size() > LiteralMasLargo) return falla(MotivoDeExploracion::LiteralLargo);
    if (!EsNumero(literal)) return falla(MotivoDeExploracion::LiteralConPuntos);

    T valor = 0;
    if (literal.find_first_of("0123456789") != std::string::npos) {
        // from_chars reads the C format whatever the process locale says.
        const auto r = std::from_chars(literal.data(), literal.data() + literal.size(), valor);
        if (r.ec != std::errc() || r.ptr != literal.data() + literal.size()) return false;
    }
    if (!NuevoOperando(valor)) return falla(MotivoDeExploracion::DemasiadosOperandos);
    s.replace(inicio, fin - inicio, 1, 'A');
    FRastro.Borra(inicio + 1, fin - inicio - 1);
    i = inicio + 1;
    return true;
}

template <typename T>
bool MotorExpresion<T>::SacarNumeros(std::string& s)
{
    // A text longer than the window is refused as a whole: judging only its beginning
    // would accept a different expression than the one given.
    if (s.size() > VentanaDeExploracion) {
        Rechaza(FalloDeExploracion, -1, MotivoDeExploracion::Ventana);
        return false;
    }

    FUltimoNumero = -1;
    FUltimaX = -1;
    std::string t;
    t.reserve(s.size());
    FRastro.longitud = 0;
    for (std::size_t k = 0; k < s.size(); ++k) {
        const char c = s[k];
        if (c == ' ') continue;
        t.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
        FRastro.origen[FRastro.longitud++] = FRastro.inicio + static_cast<int>(k);
    }
    // A refusal keeps the text as the scan left it, for the trace.
    const auto falla = [&](int indice, MotivoDeExploracion motivo) {
        if (indice >= 0) Rechaza(FalloDeExploracion, indice, motivo);
        FRastro.Guarda(t);
        s = t;
        return false;
    };

    // Every run of signs becomes one sign: '-' for an odd number of minus signs.
    for (std::size_t i = 0; i + 1 < t.size();) {
        const char a = t[i], b = t[i + 1];
        if (a == '-' && b == '-') {
            t.erase(i, 1);
            FRastro.Borra(i, 1);
            t[i] = '+';
        } else if (a == '-' && b == '+') {
            t.erase(i + 1, 1);
            FRastro.Borra(i + 1, 1);
        } else if (a == '+' && (b == '-' || b == '+')) {
            t.erase(i, 1);
            FRastro.Borra(i, 1);
        } else {
            ++i;
        }
    }

    for (std::size_t i = 0; i < t.size();) {
        if (CaracteresNumericos.Contiene(t[i])) {
            if (!LeeLiteral(t, i)) return falla(-1, MotivoDeExploracion::Ninguno);  // LeeLiteral traced it
            continue;
        }
        const int indice = static_cast<int>(i);
        if (t[i] == 'X') {
            if (!NuevoOperando(0)) return falla(indice, MotivoDeExploracion::DemasiadosOperandos);
            FPosicionesX[++FUltimaX] = FUltimoNumero;
            t[i] = 'A';
        }
        int len = 0;
        if (const int codigo = EsFuncion(t, static_cast<int>(i) + 1, len)) {
            t.replace(i, static_cast<std::size_t>(len), 1, static_cast<char>('A' + codigo));
            FRastro.Borra(i + 1, static_cast<std::size_t>(len) - 1);
        } else if (i + 1 < t.size() && t[i] == 'P' && t[i + 1] == 'I') {
            if (!NuevoOperando(Pi)) return falla(indice, MotivoDeExploracion::DemasiadosOperandos);
            t.replace(i, 2, 1, 'A');
            FRastro.Borra(i + 1, 1);
        } else if (LetrasDeFuncion.Contiene(t[i])) {
            return falla(indice, MotivoDeExploracion::NombreDesconocido);
        }
        ++i;
    }

    // A minus before a bracket, an operand or a function, in unary position, is NEG.
    for (std::size_t i = 0; i + 1 < t.size();) {
        const char d = t[i + 1];
        if (t[i] == '-' && (d == '(' || d == 'A' || LetrasDeFuncion.Contiene(d)) &&
            (i == 0 || (t[i - 1] != ')' && t[i - 1] != 'A'))) {
            t[i] = LetraNegacion;
            i += 2;
        } else {
            ++i;
        }
    }
    s = std::move(t);
    return true;
}

template <typename T>
int MotorExpresion<T>::Acepta(const Texto& texto)
{
    // The literals are read under the engine's settings: the nearest value of each,
    // whatever rounding the caller left set, and the caller's settings come back whole
    // (the C++ library's reading of a long double sets both units' rounding to the x87
    // unit's while it works).
    const EntornoFlotante entorno;
    std::string trabajo = texto.str();
    // A text cut in the middle of what it says is refused as a whole, as a text longer
    // than the scanner's window is: accepting the rest would evaluate another expression.
    const int resultado = texto.Mutilado() ? FalloDeExploracion : EsIncorrecta(trabajo);
    if (resultado != Correcta) {
        FExpresion.clear();
        return resultado;
    }
    FExpresion = texto;
    InfijaAPosfija(trabajo, FPosfija);
    return Correcta;
}

// ---------------------------------------------------------------- conversion

template <typename T>
void MotorExpresion<T>::InfijaAPosfija(std::string& infija, TPosfija& posfija)
{
    static constexpr ConjuntoCaracteres CedenAProducto = ConjuntoCaracteres::De("*/^") + LetrasDeFuncion;
    static constexpr ConjuntoCaracteres CedenASuma = ConjuntoCaracteres::De("*+-/^") + LetrasDeFuncion;
    static constexpr ConjuntoCaracteres CedenAPotencia = ConjuntoCaracteres::De("^") + LetrasDeFuncion;

    Tpila pila;
    PilaVacia(pila);
    PilaMete('(', pila);
    std::string salida;
    infija.push_back(')');
    auto vuelca = [&](const ConjuntoCaracteres& ceden) {
        while (ceden.Contiene(PilaTope(pila))) {
            salida.push_back(PilaTope(pila));
            PilaSaca(pila);
        }
    };
    for (char c : infija) {
        switch (c) {
        case '(':
            PilaMete(c, pila);
            break;
        case ')':
            // A stray bracket of an unchecked text ends at the bottom of the stack.
            while (pila.tope >= 0 && PilaTope(pila) != '(') {
                salida.push_back(PilaTope(pila));
                PilaSaca(pila);
            }
            PilaSaca(pila);
            break;
        case '*':
        case '/':
            vuelca(CedenAProducto);
            PilaMete(c, pila);
            break;
        case '+':
        case '-':
            vuelca(CedenASuma);
            PilaMete(c, pila);
            break;
        case '^':
            vuelca(CedenAPotencia);
            PilaMete(c, pila);
            break;
        case 'A':
            salida.push_back(c);
            break;
        default:
            PilaMete(c, pila);
            break;
        }
    }
    infija.clear();
    posfija = TPosfija(std::move(salida));
    posfija.PonCompilado(Compila<T>(posfija, FNumeros, FPosicionesX, FUltimaX));
}

// ---------------------------------------------------------------- evaluation

template <typename T>
T MotorExpresion<T>::Falla(ClaseDeFalla clase)
{
    FError = true;
    FUltimaFalla = clase;
    return 0;
}

// The kind of a fault is found again from the operands, on the way out of the failed
// evaluation only: a NaN is an invalid operation, an infinity from a division (or a
// power) of zero a division by zero, any other infinity an overflow.
template <typename T>
template <char Op>
T MotorExpresion<T>::FallaBinaria(T a, T b)
{
    ClaseDeFalla clase = ClaseDeFalla::Desbordamiento;
    if constexpr (Op == '/') {
        if (b == 0) clase = a == 0 ? ClaseDeFalla::OperacionInvalida : ClaseDeFalla::DivisionPorCero;
        else if (std::isnan(a / b)) clase = ClaseDeFalla::OperacionInvalida;
    } else if constexpr (Op == '^') {
        if (a == 0) clase = ClaseDeFalla::DivisionPorCero;
        else if (a < 0) clase = ClaseDeFalla::OperacionInvalida;
    } else if constexpr (Op == '+') {
        if (std::isnan(a + b)) clase = ClaseDeFalla::OperacionInvalida;
    } else if constexpr (Op == '-') {
        if (std::isnan(a - b)) clase = ClaseDeFalla::OperacionInvalida;
    } else if constexpr (Op == '*') {
        if (std::isnan(a * b)) clase = ClaseDeFalla::OperacionInvalida;
    }
    return Falla(clase);
}

// A function's NaN, and the logarithm's infinity at 0, are outside its domain; the
// infinities of the reciprocal functions at their poles are divisions by zero.
template <typename T>
template <char L>
T MotorExpresion<T>::FallaUnaria(T v)
{
    const long double y = aritmetica::ValorDeFuncion<L>(v, FRadianes);
    ClaseDeFalla clase = ClaseDeFalla::Desbordamiento;
    if (std::isnan(y) || (L == 'F' && std::isinf(y))) clase = ClaseDeFalla::OperacionInvalida;
    else if (std::isinf(y) && (L == 'L' || L == 'M' || L == 'N' || L == 'D')) clase = ClaseDeFalla::DivisionPorCero;
    return Falla(clase);
}

template <typename T>
T MotorExpresion<T>::OperacionesBinarias(T b, char c, T a)
{
    using namespace aritmetica;
    const EntornoFlotante entorno;
    T r = 0;
    switch (c) {
    case '+': return Binaria<'+'>(a, b, r) ? r : FallaBinaria<'+'>(a, b);
    case '-': return Binaria<'-'>(a, b, r) ? r : FallaBinaria<'-'>(a, b);
    case '*': return Binaria<'*'>(a, b, r) ? r : FallaBinaria<'*'>(a, b);
    case '/': return Binaria<'/'>(a, b, r) ? r : FallaBinaria<'/'>(a, b);
    case '^': return Binaria<'^'>(a, b, r) ? r : FallaBinaria<'^'>(a, b);
    default: return 0;
    }
}

namespace {

// Calls f with the letter c as a compile-time constant (std::integral_constant); any
// other character gives `otro`.
template <typename F, typename R>
R PorLetra(char c, F&& f, R otro)
{
#define MATHVYR_LETRA(L) \
    case L: return f(std::integral_constant<char, L>{});
    switch (c) {
        MATHVYR_LETRA('B') MATHVYR_LETRA('C') MATHVYR_LETRA('D') MATHVYR_LETRA('E') MATHVYR_LETRA('F')
        MATHVYR_LETRA('G') MATHVYR_LETRA('H') MATHVYR_LETRA('I') MATHVYR_LETRA('J') MATHVYR_LETRA('K')
        MATHVYR_LETRA('L') MATHVYR_LETRA('M') MATHVYR_LETRA('N') MATHVYR_LETRA('O') MATHVYR_LETRA('P')
        MATHVYR_LETRA('Q') MATHVYR_LETRA('R') MATHVYR_LETRA('S')
    default: return otro;
    }
#undef MATHVYR_LETRA
}

} // namespace

template <typename T>
T MotorExpresion<T>::OperacionesUnarias(T v, char c)
{
    const EntornoFlotante entorno;
    return PorLetra(
        c,
        [&](auto letra) {
            constexpr char L = decltype(letra)::value;
            T r = 0;
            return aritmetica::Unaria<L>(v, FRadianes, r) ? r : FallaUnaria<L>(v);
        },
        T(0));
}

template <typename T>
T MotorExpresion<T>::EvaluaFueraDeLinea(const TPosfija& p, T x)
{
    return EvaluaBajoSusAjustes(p, x);
}

// The evaluation is made here, not by a further call, so that x is read where it came.
template <typename T>
T MotorExpresion<T>::EvaluaAparte(const TPosfija& p, T x, void (*alFallar)(void*), void* contexto)
{
    const bool antes = FError;
    FError = false;
    const T r = EvaluaBajoSusAjustes(p, x);
    if (!FError) [[likely]] {
        FError = antes;
        return r;
    }
    if (!antes) alFallar(contexto);
    return r;
}

template <typename T>
std::size_t MotorExpresion<T>::EvaluaBloque(const TPosfija& p, const T* x, T* y, std::size_t n)
{
    const ProgramaCompilado* compilado = p.Compilado();
    const EntornoFlotante entorno(compilado && compilado->SoloX87() ? EntornoFlotante::Unidades::SoloX87
                                                                     : EntornoFlotante::Unidades::Ambas);
#if !defined(MATHVYR_SIN_VECTORES)
    if constexpr (std::is_same_v<T, double>) {
        if (!FExpresion.empty()) return EvaluaColumnas(p, x, y, n);
    }
#endif
    return EvaluaPuntoAPunto(p, x, y, n);
}

template <typename T>
std::size_t MotorExpresion<T>::EvaluaPuntoAPunto(const TPosfija& p, const T* x, T* y, std::size_t n)
{
    const bool antes = FError;
    const ClaseDeFalla fallaAntes = FUltimaFalla;
    std::size_t fallos = 0;
    // Each point is evaluated with the flag clear; compiled code does not read it, and
    // a point it settles has no fault: only the others need the flag and the interpreter.
    const ProgramaCompilado* compilado = FExpresion.empty() ? nullptr : p.Compilado();
    for (std::size_t i = 0; i < n; ++i) {
        T r;
        if (compilado && compilado->Evalua(FNumeros, x[i], FRadianes, r)) [[likely]] {
            y[i] = r;
            continue;
        }
        FError = false;
        const T xi = x[i];
        r = EvaluaConInterprete(p, xi);
        if (FError) [[unlikely]] {
            r = std::numeric_limits<T>::quiet_NaN();
            ++fallos;
        }
        y[i] = r;
    }
    FError = antes;
    FUltimaFalla = fallaAntes;
    return fallos;
}

template <typename T>
T MotorExpresion<T>::EvaluaInterpretando(const TPosfija& p, T x)
{
    const EntornoFlotante entorno;
    return EvaluaConInterprete(p, x);
}

// Out of line, so that none of its arithmetic moves past the settings' change and
// return around it.
template <typename T>
[[gnu::noinline]] T MotorExpresion<T>::EvaluaConInterprete(const TPosfija& p, T x)
{
    if (FExpresion.empty()) return Falla(ClaseDeFalla::ExpresionVacia);
    // An x that is not a finite number is a fault like any operation's non-finite
    // result: the evaluation never reports an infinity or a NaN as its value. (Compiled
    // code hands such an x to the interpreter; with a finite x every non-finite value
    // is a fault already, so the result needs no test of its own.)
    if (!std::isfinite(x)) return Falla(ClaseDeFalla::Desbordamiento);
    for (int i = 0; i <= FUltimaX; ++i) FNumeros[FPosicionesX[i]] = x;
    // A flag already set stops the evaluation after its first operation.
    if (FError && p.TieneOperaciones()) return 0;
    return Interpreta(p);
}

template <typename T>
T MotorExpresion<T>::Interpreta(const TPosfija& p)
{
    using namespace aritmetica;
    // The decoded program keeps the stack within its bounds, so nothing is tested
    // here. The top value lives in `tope` (a register); the values below it in the
    // stack array, above a placeholder in entry 0 that the first push writes.
    T* const pila = FPilaNumeros.elementos;
    int debajo = -1;
    T tope = 0;
    T r;
    for (const TPosfija::Paso& paso : p.Pasos()) {
        switch (paso.codigo) {
        case TPosfija::Operando:
            pila[++debajo] = tope;
            tope = FNumeros[paso.slot];
            continue;
        case TPosfija::Cero:
            pila[++debajo] = tope;
            tope = 0;
            continue;
        case TPosfija::Intercambia:
            std::swap(tope, pila[debajo]);
            continue;

#define MATHVYR_BINARIAS(Indice, Op)                                                        \
        case TPosfija::Binaria + Indice:                                                    \
            if (!Binaria<Op>(pila[debajo], tope, r)) [[unlikely]]                           \
                return FallaBinaria<Op>(pila[debajo], tope);                                \
            --debajo;                                                                       \
            tope = r;                                                                       \
            continue;                                                                       \
        case TPosfija::BinariaOperando + Indice:                                            \
            if (!Binaria<Op>(tope, FNumeros[paso.slot], r)) [[unlikely]]                    \
                return FallaBinaria<Op>(tope, FNumeros[paso.slot]);                         \
            tope = r;                                                                       \
            continue;                                                                       \
        case TPosfija::OperandosBinaria + Indice:                                           \
            if (!Binaria<Op>(FNumeros[paso.slot], FNumeros[paso.slot2], r)) [[unlikely]]   \
                return FallaBinaria<Op>(FNumeros[paso.slot], FNumeros[paso.slot2]);         \
            pila[++debajo] = tope;                                                          \
            tope = r;                                                                       \
            continue;
        MATHVYR_BINARIAS(0, '+')
        MATHVYR_BINARIAS(1, '-')
        MATHVYR_BINARIAS(2, '*')
        MATHVYR_BINARIAS(3, '/')
        MATHVYR_BINARIAS(4, '^')
        MATHVYR_BINARIAS(5, '?')
#undef MATHVYR_BINARIAS

#define MATHVYR_UNARIA(L)                                                       \
        case TPosfija::Unaria + (L - 'B'):                                      \
            if (!Unaria<L>(tope, FRadianes, r)) [[unlikely]] return FallaUnaria<L>(tope); \
            tope = r;                                                           \
            continue;
        MATHVYR_UNARIA('B') MATHVYR_UNARIA('C') MATHVYR_UNARIA('D') MATHVYR_UNARIA('E')
        MATHVYR_UNARIA('F') MATHVYR_UNARIA('G') MATHVYR_UNARIA('H') MATHVYR_UNARIA('I')
        MATHVYR_UNARIA('J') MATHVYR_UNARIA('K') MATHVYR_UNARIA('L') MATHVYR_UNARIA('M')
        MATHVYR_UNARIA('N') MATHVYR_UNARIA('O') MATHVYR_UNARIA('P') MATHVYR_UNARIA('Q')
        MATHVYR_UNARIA('R') MATHVYR_UNARIA('S')
#undef MATHVYR_UNARIA
        default: continue;
        }
    }
    // Leave the stack as the evaluation left it: the placeholder goes, the top returns.
    if (debajo >= 0) pila[debajo + 1] = tope;
    FPilaNumeros.tope = debajo;
    return tope;
}

template class MotorExpresion<long double>;
template class MotorExpresion<double>;

} // namespace mathvyr
