// The property sections of GraphVYR in Qt Creator's QML designer.
import QtQuick 2.15
import QtQuick.Layouts 1.15
import HelperWidgets 2.0
import StudioTheme 1.0 as StudioTheme

Column {
    anchors.left: parent.left
    anchors.right: parent.right

    Section {
        anchors.left: parent.left
        anchors.right: parent.right
        caption: qsTr("Function")

        SectionLayout {
            PropertyLabel { text: qsTr("Function") }
            SecondColumnLayout {
                ComboBox {
                    scope: "GraphVYR"
                    model: ["Sin", "Cos", "Tan", "Cot", "Sec", "Csc", "Custom", "Exp", "Log", "Atn", "Asn", "Acs",
                            "Abs", "Neg", "Sqr", "Sqrt", "Sinh", "Cosh", "Tanh"]
                    backendValue: backendValues.functionKind
                    implicitWidth: StudioTheme.Values.singleControlColumnWidth
                                   + StudioTheme.Values.actionIndicatorWidth
                }
                ExpandingSpacer {}
            }

            PropertyLabel { text: qsTr("Expression") }
            SecondColumnLayout {
                LineEdit {
                    backendValue: backendValues.expression
                    showTranslateCheckBox: false
                    implicitWidth: StudioTheme.Values.singleControlColumnWidth
                                   + StudioTheme.Values.actionIndicatorWidth
                }
                ExpandingSpacer {}
            }

            PropertyLabel { text: qsTr("Radians") }
            SecondColumnLayout {
                CheckBox {
                    text: backendValues.radians.valueToString
                    backendValue: backendValues.radians
                    implicitWidth: StudioTheme.Values.twoControlColumnWidth
                                   + StudioTheme.Values.actionIndicatorWidth
                }
                ExpandingSpacer {}
            }
        }
    }

    Section {
        anchors.left: parent.left
        anchors.right: parent.right
        caption: qsTr("Sampling")

        SectionLayout {
            PropertyLabel { text: qsTr("Pixels per unit"); tooltip: qsTr("Pixels per unit (the widget's Scale), 1 to 500") }
            SecondColumnLayout {
                SpinBox {
                    backendValue: backendValues.pixelsPerUnit
                    minimumValue: 1
                    maximumValue: 500
                    decimals: 0
                    implicitWidth: StudioTheme.Values.twoControlColumnWidth
                                   + StudioTheme.Values.actionIndicatorWidth
                }
                ExpandingSpacer {}
            }

            PropertyLabel { text: qsTr("Precision") }
            SecondColumnLayout {
                ComboBox {
                    scope: "GraphVYR"
                    model: ["O_1", "O_01", "O_001", "O_0001"]
                    backendValue: backendValues.precision
                    implicitWidth: StudioTheme.Values.singleControlColumnWidth
                                   + StudioTheme.Values.actionIndicatorWidth
                }
                ExpandingSpacer {}
            }

            PropertyLabel { text: qsTr("Draw with") }
            SecondColumnLayout {
                ComboBox {
                    scope: "GraphVYR"
                    model: ["Lines", "Points"]
                    backendValue: backendValues.drawWith
                    implicitWidth: StudioTheme.Values.singleControlColumnWidth
                                   + StudioTheme.Values.actionIndicatorWidth
                }
                ExpandingSpacer {}
            }

            PropertyLabel { text: qsTr("With progress"); tooltip: qsTr("Report the progress of each plot") }
            SecondColumnLayout {
                CheckBox {
                    text: backendValues.withProgress.valueToString
                    backendValue: backendValues.withProgress
                    implicitWidth: StudioTheme.Values.twoControlColumnWidth
                                   + StudioTheme.Values.actionIndicatorWidth
                }
                ExpandingSpacer {}
            }

            PropertyLabel { text: qsTr("Show hint") }
            SecondColumnLayout {
                CheckBox {
                    text: backendValues.showHint.valueToString
                    backendValue: backendValues.showHint
                    implicitWidth: StudioTheme.Values.twoControlColumnWidth
                                   + StudioTheme.Values.actionIndicatorWidth
                }
                ExpandingSpacer {}
            }
        }
    }

    Section {
        anchors.left: parent.left
        anchors.right: parent.right
        caption: qsTr("Colors")

        SectionLayout {
            PropertyLabel { text: qsTr("Background") }
            ColorEditor {
                backendValue: backendValues.backgroundColor
                supportGradient: false
            }

            PropertyLabel { text: qsTr("Axes") }
            ColorEditor {
                backendValue: backendValues.divLinesColor
                supportGradient: false
            }

            PropertyLabel { text: qsTr("Grid") }
            ColorEditor {
                backendValue: backendValues.middleLinesColor
                supportGradient: false
            }

            PropertyLabel { text: qsTr("Curve") }
            ColorEditor {
                backendValue: backendValues.pointsColor
                supportGradient: false
            }
        }
    }
}
