<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>MathVYR</name>
    <message>
        <location filename="../components/MensajeDeError.cpp" line="21"/>
        <source>the expression is empty</source>
        <translation>la expresión está vacía</translation>
    </message>
    <message>
        <location filename="../components/MensajeDeError.cpp" line="22"/>
        <source>the expression is longer than 100 characters</source>
        <translation>la expresión tiene más de 100 caracteres</translation>
    </message>
    <message>
        <location filename="../components/MensajeDeError.cpp" line="23"/>
        <source>the text is longer than 200 characters</source>
        <translation>el texto tiene más de 200 caracteres</translation>
    </message>
    <message>
        <location filename="../components/MensajeDeError.cpp" line="24"/>
        <source>unknown name &apos;%1&apos; at %2</source>
        <translation>nombre desconocido &apos;%1&apos; en %2</translation>
    </message>
    <message>
        <location filename="../components/MensajeDeError.cpp" line="25"/>
        <source>the number &apos;%1&apos; at %2 is longer than 20 characters</source>
        <translation>el número &apos;%1&apos; en %2 tiene más de 20 caracteres</translation>
    </message>
    <message>
        <location filename="../components/MensajeDeError.cpp" line="26"/>
        <source>the number &apos;%1&apos; at %2 has more than one point</source>
        <translation>el número &apos;%1&apos; en %2 tiene más de un punto</translation>
    </message>
    <message>
        <location filename="../components/MensajeDeError.cpp" line="27"/>
        <source>too many operands: &apos;%1&apos; at %2 is the 52nd</source>
        <translation>demasiados operandos: &apos;%1&apos; en %2 es el 52.º</translation>
    </message>
    <message>
        <location filename="../components/MensajeDeError.cpp" line="28"/>
        <source>&apos;%1&apos; alone is not an expression</source>
        <translation>&apos;%1&apos; solo no es una expresión</translation>
    </message>
    <message>
        <location filename="../components/MensajeDeError.cpp" line="29"/>
        <source>unexpected &apos;%1&apos; at %2</source>
        <translation>&apos;%1&apos; inesperado en %2</translation>
    </message>
    <message>
        <location filename="../components/MensajeDeError.cpp" line="30"/>
        <source>missing operator before &apos;%1&apos; at %2</source>
        <translation>falta un operador antes de &apos;%1&apos; en %2</translation>
    </message>
    <message>
        <location filename="../components/MensajeDeError.cpp" line="31"/>
        <source>an operand is missing after &apos;%1&apos; at %2</source>
        <translation>falta un operando después de &apos;%1&apos; en %2</translation>
    </message>
    <message>
        <location filename="../components/MensajeDeError.cpp" line="32"/>
        <source>a &apos;(&apos; is never closed</source>
        <translation>un &apos;(&apos; no se cierra nunca</translation>
    </message>
    <message>
        <location filename="../components/MensajeDeError.cpp" line="33"/>
        <source>the expression is not valid</source>
        <translation>la expresión no es válida</translation>
    </message>
    <message>
        <location filename="../components/MensajeDeError.cpp" line="34"/>
        <source>division by zero</source>
        <translation>división por cero</translation>
    </message>
    <message>
        <location filename="../components/MensajeDeError.cpp" line="35"/>
        <source>invalid operation: a value outside the domain of a function</source>
        <translation>operación no válida: un valor fuera del dominio de una función</translation>
    </message>
    <message>
        <location filename="../components/MensajeDeError.cpp" line="36"/>
        <source>overflow: a value beyond the range of numbers</source>
        <translation>desbordamiento: un valor fuera del rango de los números</translation>
    </message>
</context>
</TS>
