# move-to-page.py PageClass pageVar needsW(0/1) srcfile func [func...]
# Moves window functions into a page class: the definitions to TARGET (default
# EntryWindowPages.cpp; a new file starts with HEAD, its comment), the declarations to
# EntryWindowPages.h, and the calls and binds to the page. Then fix what the compiler finds.
import re,sys,glob,os
C=os.environ.get('TARGET','src/claim_entry/EntryWindowPages.cpp')
cls,var,needw,src=sys.argv[1],sys.argv[2],sys.argv[3]=='1',sys.argv[4]
funcs=sys.argv[5:]
H='src/claim_entry/EntryWindow.h'
h=open(H).read()
# window member identifiers
body=re.sub(r'//[^\n]*','',h[h.index('class EntryWindow'):])
ids=set(re.findall(r'\b([A-Za-z_]\w*)\s*(?:=|;|\{|\()',body))
ids-= {'const','override','return','if','for','while','switch','sizeof','static','virtual','void','bool','int','QString','explicit','operator','enum','struct','class','public','protected','private','default','delete','true','false','nullptr','Q_OBJECT','Q_PROPERTY','QT_BEGIN','size_t','std','db','claim_record','entry_pages','ui','app','QWidget','QStringList','QHash','QList','QSize','QDateTime','QVector','QBoxLayout','QVBoxLayout','QLabel','QPushButton','QLineEdit','Layout','DoctorRowMap','PtbAnswer'}
ids|={'guard','bind','focusNextChild','setTabOrder'}
pages={'member','diagnosis','charges','doctors','special','patientFrame'}
ids-=pages
ids={i for i in ids if not i.endswith('Page') and i!='w'}
ids-=set(funcs)
s=open(src).read()
defs=[];decls=[]
for f in funcs:
    m=re.search(r'\n((?://[^\n]*\n)*)([^\n]*?)\bEntryWindow::'+f+r'\(([^)]*)\)([^\n{]*)\n?\{',s)
    assert m,f
    start=m.start()+1
    end=s.index('\n}\n',m.end())+3
    text=s[start:end]
    s=s[:start]+s[end:]
    ret=m.group(2).split('EntryWindow::')[0]
    params=m.group(3); quals=m.group(4)
    # body transform
    t=text.replace('EntryWindow::'+f,cls+'::'+f)
    t=re.sub(r'(?<![\w.>:])'+var+r'\.','',t)
    def fb(mm):
        return 'w.'+mm.group(1)
    idre=re.compile(r'(?<![\w."\':>])(?<!->)('+'|'.join(sorted(ids,key=len,reverse=True))+r')\b(?!")')
    pgre=re.compile(r'(?<![\w."\':>])(?<!->)('+'|'.join(pages-{var})+r')\.')
    lines=t.split('\n')
    for k,l in enumerate(lines):
        if k==0 or l.lstrip().startswith('//'): continue
        parts=re.split(r'("(?:[^"\\]|\\.)*"|//.*$)',l)
        for q in range(0,len(parts),2):
            parts[q]=pgre.sub(r'w.\1.',idre.sub(fb,parts[q]))
        lines[k]=''.join(parts)
    t='\n'.join(lines)
    t=t.replace('[this]','[this, &w]')
    head,_,rest=t.partition('\n')
    for a,b in [('(*this)','(w)'),('(*this, ','(w, '),('(this)','(&w)'),('(this, ','(&w, ')]:
        rest=rest.replace(a,b)
    t=head+'\n'+rest
    if needw:
        np='EntryWindow &w'+(', '+params if params.strip() else '')
        t=t.replace(cls+'::'+f+'('+params+')',cls+'::'+f+'('+np+')',1)
        # const on a function using w: w is non-const ref; keep const qualifier on page
        t=re.sub(r'(?<![\w.])this(?![\w])(?!,\s*&w\])', '&w', t) if False else t
    defs.append(t)
    # header decl
    dm=re.search(r'\n((?:[ \t]*//[^\n]*\n)*)([ \t]*(?:static )?[^\n;]*\b'+f+r'\([^;]*\)[^;]*;)\n',h)
    assert dm,('decl',f)
    decl=dm.group(2)
    h=h[:dm.start()+1]+h[dm.end():]
    decl=decl.replace('static ','')
    if needw:
        decl=re.sub(r'\b'+f+r'\(',f+'(EntryWindow &w'+(', ' if params.strip() else ''),decl,1)
    decls.append(dm.group(1)+decl+'\n')
    # call sites
    for p in glob.glob('src/claim_entry/*.cpp')+glob.glob('src/claim_entry/*.h')+glob.glob('tests/claim_entry/*.cpp')+glob.glob('tests/program/*.cpp')+['tests/printing/FillClaimFormII_entry_test.cpp','tests/computation/DoctorFeesToEntry_test.cpp','tests/transmittal/StoredClaimToLetter_test.cpp']:
        if p==H: continue
        c=open(p).read() if p!=src else s
        o=c
        if needw:
            c=re.sub(r'(?<![\w.>:~])'+f+r'\(\)',var+'.'+f+'(*this)',c)
            c=re.sub(r'(?<![\w.>:~])'+f+r'\(',var+'.'+f+'(*this, ',c)
        else:
            c=re.sub(r'(?<![\w.>:~])'+f+r'\(',var+'.'+f+'(',c)
        c=re.sub(r'\b(\w+)(\.|->)'+f+r'\(',lambda mm: mm.group(0) if mm.group(1) in pages else mm.group(1)+mm.group(2)+var+'.'+f+'(',c)
        if not params.strip():
            c=c.replace('&EntryWindow::'+f+')','[this] { '+var+'.'+f+('(*this)' if needw else '()')+'; })')
        if p==src: s=c
        elif c!=o: open(p,'w').write(c); print('calls in',p)
open(src,'w').write(s)
open(H,'w').write(h)
P='src/claim_entry/EntryWindowPages.h'
ph=open(P).read()
i=ph.index('class '+cls+'\n')
j=ph.index('\n};\n',i)
ph=ph[:j]+'\n\n'+''.join(decls).rstrip('\n')+ph[j:]
open(P,'w').write(ph)
if not os.path.exists(C):
    open(C,'w').write(os.environ.get('HEAD','')+'#include "claim_entry/EntryWindow.h"\n#include "claim_entry/EntryWindowPages.h"\n\nnamespace entry_pages {\n\n} // namespace entry_pages\n')
pc=open(C).read()
srcfull=open(src).read()
inc=[l for l in srcfull.split('\n') if l.startswith('#include') or (l.startswith('using ') and l.endswith(';'))]
lines=pc.split('\n')
last=max(i for i,l in enumerate(lines) if l.startswith('#include') or l.startswith('using '))
add=[l for l in inc if l not in lines]
lines[last+1:last+1]=add
pc='\n'.join(lines)
pc=pc.replace('} // namespace entry_pages\n','\n'.join(defs)+'\n} // namespace entry_pages\n')
open(C,'w').write(pc)
