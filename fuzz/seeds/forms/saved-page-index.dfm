object Form2: TForm2
  object AnimationPanel1: TZarelAnimationPanel
    Width = 180
    object Page1: TZarelAnimationPanelTabsheet
      AnimationPanel = AnimationPanel1
      SavePageIndex = 1000
    end
    object Page2: TZarelAnimationPanelTabsheet
      AnimationPanel = AnimationPanel1
      SavePageIndex = -5
    end
  end
end
