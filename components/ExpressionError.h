#pragma once
/// @file ExpressionError.h
/// The codes of errorCode(): what is wrong with an expression, or why its evaluation
/// failed.

namespace MathVYR {

/// The value of `errorCode` on TEvalVYR, TGraphVYR, their QML types and
/// MathVYR::ExpressionValidator: 0 when nothing is wrong. The codes from -1 to 12 are
/// those of the validation's rules, each the first rule that refused the text; a
/// program that only asks "was it refused?" compares with 0. `errorPosition` says where
/// (1-based, in the text as written, blanks included) and `errorMessage` says it in
/// words.
enum ExpressionError : int {
    NoError = 0,
    EmptyExpression = -1,     ///< nothing but blanks; also an evaluation without an expression
    UnreadableToken = 1,      ///< an unknown name, a number with two points or over 20 characters, over 51 operands
    LoneSign = 3,             ///< an operator or bracket alone
    ForbiddenCharacter = 4,   ///< a character or name outside the language
    MisplacedOperand = 5,     ///< a leading operator other than +, or an operand not followed by an operator or ')'
    MisplacedOperator = 6,    ///< an operator not followed by an operand, a function or '('
    MisplacedClose = 7,       ///< a ')' not followed by an operator or ')'
    MisplacedOpen = 8,        ///< a '(' not followed by an operand, a function, '+' or '('
    IncompleteEnd = 9,        ///< the text ends with an operator, a function or '('
    UnmatchedClose = 10,      ///< a ')' without a '(' before it
    UnclosedOpen = 11,        ///< a '(' never closed
    StrayOperandLetter = 12,  ///< a letter A that stands for no operand
    ExpressionTooLong = 13,   ///< over 100 characters once the blanks around it are removed
    TextTooLong = 14,         ///< over 200 characters, more than blanks beyond them
    DivisionByZero = 20,      ///< an evaluation divided by zero (1/0, cot 0, 0^-1)
    InvalidOperation = 21,    ///< an evaluation left a domain (sqrt(-1), log(0), asn(2), 0/0)
    Overflow = 22,            ///< a value beyond the range of numbers, or x not finite
};

} // namespace MathVYR
