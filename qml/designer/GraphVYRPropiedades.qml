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

            PropertyLabel { text: qsTr("Asynchronous"); tooltip: qsTr("Make the picture off the GUI thread") }
            SecondColumnLayout {
                CheckBox {
                    text: backendValues.asynchronous.valueToString
                    backendValue: backendValues.asynchronous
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
        caption: qsTr("View")

        SectionLayout {
            PropertyLabel {
                text: qsTr("View rectangle")
                tooltip: qsTr("The rectangle of the plane shown, in graph units: \"x, y, width x height\" "
                              + "(x and y the smallest values); empty for the centred picture")
            }
            SecondColumnLayout {
                LineEdit {
                    backendValue: backendValues.viewRect
                    showTranslateCheckBox: false
                    implicitWidth: StudioTheme.Values.singleControlColumnWidth
                                   + StudioTheme.Values.actionIndicatorWidth
                }
                ExpandingSpacer {}
            }

            PropertyLabel { text: qsTr("Curve width"); tooltip: qsTr("The free view's curve width in pixels, up to 100") }
            SecondColumnLayout {
                SpinBox {
                    backendValue: backendValues.curveWidth
                    minimumValue: 0.1
                    maximumValue: 100
                    decimals: 1
                    stepSize: 0.5
                    implicitWidth: StudioTheme.Values.twoControlColumnWidth
                                   + StudioTheme.Values.actionIndicatorWidth
                }
                ExpandingSpacer {}
            }

            PropertyLabel { text: qsTr("Show labels"); tooltip: qsTr("Tick labels on the centred picture") }
            SecondColumnLayout {
                CheckBox {
                    text: backendValues.showLabels.valueToString
                    backendValue: backendValues.showLabels
                    implicitWidth: StudioTheme.Values.twoControlColumnWidth
                                   + StudioTheme.Values.actionIndicatorWidth
                }
                ExpandingSpacer {}
            }

            PropertyLabel {
                text: qsTr("Interactive")
                tooltip: qsTr("Zoom with the wheel or a pinch, pan by dragging, keys + - arrows and Home")
            }
            SecondColumnLayout {
                CheckBox {
                    text: backendValues.interactive.valueToString
                    backendValue: backendValues.interactive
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

            PropertyLabel { text: qsTr("Use palette"); tooltip: qsTr("Draw in the palette's colours instead of these") }
            SecondColumnLayout {
                CheckBox {
                    text: backendValues.usePalette.valueToString
                    backendValue: backendValues.usePalette
                    implicitWidth: StudioTheme.Values.twoControlColumnWidth
                                   + StudioTheme.Values.actionIndicatorWidth
                }
                ExpandingSpacer {}
            }
        }
    }
}
