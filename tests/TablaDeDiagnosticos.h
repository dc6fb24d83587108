#pragma once
// The texts whose refusal the components, their QML types and the validator must
// explain: each rule's code at least once, every limit, nested brackets, unknown names
// and blanks before the mistake, with the code, the 1-based position in the text as
// written and the English message expected. Worked out by hand from the rules, not
// from the code.

#include <string>

struct CasoDeDiagnostico {
    std::string texto;
    int codigo;
    int posicion;
    const char* mensaje;
};

inline std::string Repite(const std::string& s, int n)
{
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

inline const CasoDeDiagnostico CasosDeDiagnostico[] = {
    {"", -1, 0, "the expression is empty"},
    {"   ", -1, 0, "the expression is empty"},
    {"+", 3, 1, "'+' alone is not an expression"},
    {"  )", 3, 3, "')' alone is not an expression"},
    {"2x", 5, 2, "missing operator before 'x' at 2"},
    {"2(3)", 5, 2, "missing operator before '(' at 2"},
    {"*2", 5, 1, "unexpected '*' at 1"},
    {"2**3", 6, 3, "unexpected '*' at 3"},
    {"  2 +  * 3", 6, 8, "unexpected '*' at 8"},  // blanks before the mistake
    {"(+)", 6, 3, "unexpected ')' at 3"},
    {"(x)(x)", 7, 4, "missing operator before '(' at 4"},
    {"(2)3", 7, 4, "missing operator before '3' at 4"},
    {"()", 8, 2, "unexpected ')' at 2"},
    {"2+", 9, 2, "an operand is missing after '+' at 2"},
    {"sqrt", 9, 1, "an operand is missing after 'sqrt' at 1"},
    {"2+TANH", 9, 3, "an operand is missing after 'TANH' at 3"},
    {"2+3)", 10, 4, "unexpected ')' at 4"},
    {"sqrt(x))", 10, 8, "unexpected ')' at 8"},
    {"(2+3", 11, 5, "a '(' is never closed"},
    {"((x+1)*(x-2) ", 11, 13, "a '(' is never closed"},  // nested; the end of the text before the blank
    {"Y+1", 4, 1, "unknown name 'Y' at 1"},
    {"2+$", 4, 3, "unexpected '$' at 3"},
    {"x+1\t*2", 4, 4, "unexpected 'U+0009' at 4"},
    {"a+1", 12, 1, "unknown name 'a' at 1"},
    {"sine(x)", 1, 1, "unknown name 'sine' at 1"},
    {"2*sin", 1, 3, "an operand is missing after 'sin' at 3"},
    {"1E5", 1, 2, "unknown name 'E' at 2"},
    {"x+1.2.3", 1, 3, "the number '1.2.3' at 3 has more than one point"},
    {"-123456789012345678901", 1, 1, "the number '-123456789012345678901' at 1 is longer than 20 characters"},
    {Repite("x", 52), 1, 52, "too many operands: 'x' at 52 is the 52nd"},
    {Repite("1+", 50) + "1", 13, 0, "the expression is longer than 100 characters"},
    {"x" + std::string(199, ' ') + "+1", 14, 0, "the text is longer than 200 characters"},
    // accepted: everything clear, at the limits too
    {Repite("1+", 49) + "11", 0, 0, ""},
    {"  x^2  ", 0, 0, ""},
    {"x" + std::string(199, ' ') + "  ", 0, 0, ""},
};
