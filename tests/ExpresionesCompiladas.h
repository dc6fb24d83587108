#pragma once
// The expressions on which compiled code is held to the interpreter (the same values,
// faults and exception flags, under any caller's settings): every operator and named
// function, the powers by multiplications and by calls, fused and plain steps, deep
// stacks and the programs the register budget refuses (evaluated by the interpreter
// alone), and programs that go on past a fault (an infinity times 0, a difference of
// infinities, a later inexact step) where the interpreter stops at it.

inline const char* const ExpresionesCompiladas[] = {
    // Single operators and functions.
    "x", "3", "-x", "--x", "x+1", "x-3", "3-x", "2*x+1", "x/7", "7/x", "1/x", "x/0", "PI*x",
    "sin(x)", "cos(x)", "tan(x)", "cot(x)", "sec(x)", "csc(x)", "exp(x)", "log(x)", "atn(x)", "asn(x)",
    "asn(x/20)", "acs(x)", "acs(x/20)", "abs(x)", "neg(x)", "sqr(x)", "sqrt(x)", "sinh(x)", "cosh(x)", "tanh(x)",
    // Powers: by multiplications, by calls, negative and fractional exponents.
    "x^2", "x^3", "x^4", "x^18", "x^x", "2^x", "x^-3", "x^0.5", "x^2.5", "(x+1)^(x-1)", "(x*x)^2^2^2",
    "x^2*x^4-x^6/x^8+x^10*x^12-x^14+x^16", "x*x*x", "x^2*3/x",
    // Past a fault, and faults of their own.
    "(1/x)*0", "1/x-1/x", "1/x+1/3", "exp(x)*0", "exp(x)-exp(x)", "sqr(x)-sqr(x)", "x*x*x*0", "log(x)+1/3",
    "log(x)-log(x)", "0/0*x", "1/(1/x)", "10000000000000000000*x", "10000000000000000000*x*x",
    // Mixed, and stacks deep enough for the register budget.
    "(x+1)*(x-1)/(x*x+1)", "-x^2+3*x-2", "sin(x)*x", "sin(x)^2+cos(x)^2", "sqrt(abs(x))+exp(-x*x)-log(x*x+1)",
    "x-(x-(x-(x-(x-(x-(x-(x-1)))))))", "x*(x*(x*(x*(x*(x*(x*(x*(x*(x*(x*(x*(x*(x*(x*x))))))))))))))",
    "1-(2-(3-(4-(5-(6-(7-(8-(9-(10-(11-(12-(13-(14-(15-(16-x)))))))))))))))",
    "sin(x)+(cos(x)+(tan(x)+(exp(x)+(log(x)+(x^2)))))",
};
